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

// Each setting lands in the scene field of its own name; swapped music and effect fields would pass
// a test that read back equal levels, so every stored value differs.
TEST(AudioSettings, AppliesEachSettingToTheSceneFieldOfItsName) {
  struct SceneCopies {
    int sound_on_flg = -1, bgm_on_flg = -1, BGM_VOLUME_LVL = -1, SE_VOLUME_LVL = -1;
    float BGM_VOLUME = -1, SE_VOLUME = -1;
  } scene;
  pv::MemoryStore store;
  store.setIntegerForKey("sound_on_flg", 0);
  store.setIntegerForKey("bgm_on_flg", 1);
  store.setIntegerForKey("BGM_VOLUME_LVL", 1);
  store.setIntegerForKey("SE_VOLUME_LVL", 3);
  AudioSettings::Read(store).ApplyTo(scene);
  EXPECT_EQ(scene.sound_on_flg, 0);
  EXPECT_EQ(scene.bgm_on_flg, 1);
  EXPECT_EQ(scene.BGM_VOLUME_LVL, 1);
  EXPECT_EQ(scene.SE_VOLUME_LVL, 3);
  EXPECT_FLOAT_EQ(scene.BGM_VOLUME, 0.2f);
  EXPECT_FLOAT_EQ(scene.SE_VOLUME, 0.8f);
}

}  // namespace
