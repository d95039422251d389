#pragma once
// A play scene started as the title starts it, on a 640 x 1136 window with a store in memory, the
// generated assets and an audio backend that records. Touches go through the event dispatcher.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "common/enemy_sprite.h"
#include "common/stored_keys.h"
#include "platform/audio_engine.h"
#include "platform/engine.h"
#include "platform/files.h"
#include "platform/random.h"
#include "platform/recording_audio_backend.h"
#include "platform/store.h"
#include "play/play_probe.h"
#include "support/log_capture.h"

class PlaySceneTest : public ::testing::Test {
 protected:
  static constexpr double kFrame = 1.0 / 45;

  void SetUp() override {
    director = pv::Director::getInstance();
    director->reset();
    director->setWinSize(pv::Size(640, 1136));
    director->setAnimationInterval(kFrame);
    oldRoot_ = pv::FileUtils::getInstance().getAssetRoot();
    pv::FileUtils::getInstance().setAssetRoot(std::string(PLIMVORA_BINARY_DIR) + "/assets");
    store = std::make_shared<pv::MemoryStore>();
    pv::KeyValueStore::setInstance(store);
    auto backend = std::make_unique<pv::RecordingAudioBackend>(false);
    audio = backend.get();
    pv::AudioEngine::setBackend(std::move(backend));
    pv::SeedRandom(20240611);
  }

  void TearDown() override {
    director->reset();
    pv::AudioEngine::setBackend(nullptr);
    pv::KeyValueStore::setInstance(nullptr);
    pv::FileUtils::getInstance().setAssetRoot(oldRoot_);
  }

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

  void frames(int n) {
    for (int i = 0; i < n; ++i) director->mainLoop();
  }
  void seconds(double s) { frames(static_cast<int>(s * 45.0 + 0.5)); }

  void touchBegan(pv::Vec2 p) { director->getEventDispatcher()->dispatchTouchBegan(0, p.x, p.y); }
  void touchMoved(pv::Vec2 p) { director->getEventDispatcher()->dispatchTouchMoved(0, p.x, p.y); }
  void touchEnded(pv::Vec2 p) { director->getEventDispatcher()->dispatchTouchEnded(0, p.x, p.y); }
  void touchCancelled() { director->getEventDispatcher()->dispatchTouchCancelled(0); }

  // Effects played so far with this name.
  int EffectsPlayed(const std::string& name) const {
    return static_cast<int>(std::count_if(audio->calls().begin(), audio->calls().end(), [&](const pv::AudioCall& c) {
      return c.kind == pv::AudioCall::Kind::PlayEffect && c.file.rfind(name, 0) == 0;
    }));
  }

  int mode() const { return ModeSlot(play->DIN_GAME_MODE); }
  int Consumed() const { return play->SYS_DATA_SADAMA_SYOUHI_NUM[mode()]; }

  LogCapture log;
  pv::Director* director = nullptr;
  std::shared_ptr<pv::MemoryStore> store;
  pv::RecordingAudioBackend* audio = nullptr;
  PlayProbe* play = nullptr;

 private:
  std::string oldRoot_;
};
