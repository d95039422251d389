// The handle and button sounds: effect names, half the effect volume, silent when off or leaving.
#include <gtest/gtest.h>

#include "platform/recording_audio_backend.h"
#include "play/play_probe.h"
#include "support/game_fixture.h"

namespace {

using PlaySoundsTest = GameFixture;

TEST_F(PlaySoundsTest, EffectsAndVolumes) {
  // The volume is half of seVolume: 1.0 gives 0.5 and 0.2 gives 0.1. The silent cases keep
  // seVolume at 1.0, so the silence comes from soundOn or leaving.
  struct Case {
    int soundOn, leaving;
    float seVolume;
    bool plays;
    float volume;
  };
  const Case cases[] = {
      {1, 0, 1.0f, true, 0.5f}, {1, 0, 0.2f, true, 0.1f}, {0, 0, 1.0f, false, 0}, {1, 1, 1.0f, false, 0}};
  struct Sound {
    // The pointer type names VeskoPlay, so PlayProbe must inherit these methods and not declare
    // its own: a pointer to a derived class's member does not convert to the base type.
    void (VeskoPlay::*play)();
    const char* file;
  };
  const Sound sounds[] = {{&PlayProbe::PlayAutoHandleSound, "magic04.wav"},
                          {&PlayProbe::PlayAutoHandleOFFSound, "heal01.wav"},
                          {&PlayProbe::PlayBTNPushSound, "butotn6.wav"}};
  PlayProbe* layer = PlayProbe::create();
  for (const Sound& s : sounds) {
    for (const Case& c : cases) {
      audio_->clear();
      layer->sound_on_flg = c.soundOn;
      layer->ALREADY_POP_FLG = c.leaving;
      layer->SE_VOLUME = c.seVolume;
      (layer->*s.play)();
      // Has to be fatal, since calls()[0] below exists only when a sound was played.
      ASSERT_EQ(audio_->calls().size(), c.plays ? 1u : 0u) << s.file;
      if (!c.plays) continue;
      EXPECT_EQ(audio_->calls()[0].file, s.file);
      EXPECT_FALSE(audio_->calls()[0].loop);
      EXPECT_FLOAT_EQ(audio_->calls()[0].volume, c.volume) << s.file;
    }
  }
}

}  // namespace
