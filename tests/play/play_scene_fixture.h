#pragma once
// A play scene started as the title starts it, on a 640 x 1136 window with a store in memory, the
// generated assets and an audio backend that records. Touches go through the event dispatcher.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "common/enemy_sprite.h"
#include "common/stored_keys.h"
#include "platform/engine.h"
#include "play/play_probe.h"
#include "support/stage.h"

class PlaySceneTest : public ::testing::Test {
 protected:
  static constexpr double kFrame = 1.0 / 45;

  static StageSetup PlayStageSetup() {
    StageSetup s;
    s.seed = 20240611;
    return s;
  }
  void SetUp() override {
    stage_.open(PlayStageSetup());
    store = stage_.memoryStore();
    audio = stage_.audio;
  }
  void TearDown() override { stage_.close(); }

  void SetStored(StoreKey key, int value, int mode = 0) { StoredKeys::writeInt(*store, key, value, mode); }

  // Pushes the play scene and starts the mode, as the title does; a second call starts a new visit on the
  // same store.
  PlayProbe* Start(int mode) {
    if (play) director->reset();
    pv::Scene* scene = PlayProbe::createScene();
    director->runWithScene(scene);
    play = dynamic_cast<PlayProbe*>(scene->getChildren().at(1));
    play->setPlaymode(mode, 0);
    frames(1);
    EnsureHandleTarget();
    EnsureHoldLamps();
    return play;
  }

  // Likewise the four hold lamps.
  void EnsureHoldLamps() {
    if (play->LAMP_NUM == 0) play->LAMP_NUM = 4;
    for (int i = 0; i < play->LAMP_NUM; ++i) {
      if (play->getChildByTag(PlayProbe::kHoldLampTag + i)) continue;
      pv::Sprite* lamp = pv::Sprite::create("LAMP_IMG_RIDER_OFF.png");
      play->addChild(lamp, PlayProbe::kHoldLampTag + i, PlayProbe::kHoldLampTag + i);
    }
  }

  // The board lays the handle's touch area; where it has not, one of the same place and size.
  void EnsureHandleTarget() {
    if (play->getChildByTag(PlayProbe::TAG_HANDLE_BTN)) return;
    EnemySprite* area = EnemySprite::create();
    area->setPosition(320, 252.49f);
    area->setRealSize(315.29f, 315.29f);
    play->addChild(area, PlayProbe::TAG_HANDLE_BTN, PlayProbe::TAG_HANDLE_BTN);
    play->TOUCH_TAG_LIST.insert(play->TOUCH_TAG_LIST.begin(), PlayProbe::TAG_HANDLE_BTN);
  }

  pv::Vec2 HandlePoint() const { return play->getChildByTag(PlayProbe::TAG_HANDLE_BTN)->getPosition(); }

  void frames(int n) { stage_.frames(n); }
  void seconds(double s) { stage_.runFor(s); }

  void touchBegan(pv::Vec2 p) { stage_.dispatchTouchBegan(p.x, p.y); }
  void touchMoved(pv::Vec2 p) { stage_.dispatchTouchMoved(p.x, p.y); }
  void touchEnded(pv::Vec2 p) { stage_.dispatchTouchEnded(p.x, p.y); }
  void touchCancelled() { stage_.dispatchTouchCancelled(); }

  // Effects played so far with this name.
  int EffectsPlayed(const std::string& name) const {
    const std::vector<std::string> files = stage_.audioFiles(pv::AudioCall::Kind::PlayEffect);
    return static_cast<int>(
        std::count_if(files.begin(), files.end(), [&](const std::string& f) { return f.rfind(name, 0) == 0; }));
  }

  int mode() const { return ModeSlot(play->DIN_GAME_MODE); }
  int Consumed() const { return play->SYS_DATA_SADAMA_SYOUHI_NUM[mode()]; }

  Stage stage_;
  LogCapture& log = stage_.log;
  pv::Director* director = stage_.director;
  std::shared_ptr<pv::MemoryStore> store;
  pv::RecordingAudioBackend* audio = nullptr;
  PlayProbe* play = nullptr;
};
