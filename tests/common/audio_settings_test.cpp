#include <gtest/gtest.h>

#include "common/audio_settings.h"
#include "platform/store.h"

namespace {

TEST(AudioSettings, EachLevelHasItsVolumeAndOddLevelsPlayFull) {
  const struct {
    int level;
    float volume;
  } cases[] = {{0, 0.0f}, {1, 0.2f}, {2, 0.5f}, {3, 0.8f}, {4, 1.0f}, {-1, 1.0f}, {99, 1.0f}};
  for (const auto& c : cases) EXPECT_FLOAT_EQ(VolumeOfLevel(c.level), c.volume) << c.level;
}

TEST(AudioSettings, ReadsTheStoredFlagsAndLevelsOrTheirDefaults) {
  pv::MemoryStore store;
  const AudioSettings fresh = AudioSettings::Read(store);
  EXPECT_EQ(fresh.soundOn, 1);  // a new installation plays sound
  store.setIntegerForKey("sound_on_flg", 0);
  store.setIntegerForKey("bgm_on_flg", 1);
  store.setIntegerForKey("BGM_VOLUME_LVL", 3);
  store.setIntegerForKey("SE_VOLUME_LVL", 0);
  const AudioSettings a = AudioSettings::Read(store);
  EXPECT_EQ(a.soundOn, 0);
  EXPECT_EQ(a.bgmOn, 1);
  EXPECT_EQ(a.bgmLevel, 3);
  EXPECT_EQ(a.seLevel, 0);
  EXPECT_FLOAT_EQ(a.bgmVolume(), 0.8f);
  EXPECT_FLOAT_EQ(a.seVolume(), 0.0f);
}

}  // namespace
