#pragma once
// The collection pushed over a play-like scene on a headless director, with the store, the audio
// and the writable folder of the test.
#include <filesystem>
#include <string>

#include "collection/zukan_probe.h"
#include "common/audio_manager.h"
#include "platform/engine.h"
#include "platform/software_canvas.h"
#include "support/game_fixture.h"
#include "support/screenshot.h"

class ZukanFixture : public GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    writable_ = std::string(PLIMVORA_BINARY_DIR) + "/test-output/collection-writable/" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name();
    std::filesystem::create_directories(writable_);
    stage_.useDataDir(writable_);
  }

  void Set(const std::string& key, int value) { store_->setIntegerForKey(key, value); }
  int Get(const std::string& key, int fallback = -12345) { return store_->getIntegerForKey(key, fallback); }
  // Owned animals and unlocked songs by number.
  void Own(std::initializer_list<int> animals) {
    for (int n : animals) Set("SYS_GET_GACHA_CHARA_FLG_" + std::to_string(n), 1);
  }
  void Unlock(std::initializer_list<int> songs) {
    for (int n : songs) Set("SYS_SONG_OPEN_FLG_" + std::to_string(n), 1);
  }
  // The movie has been seen already.
  void NoMovie() { Set("BRENDALOW_OPENING_MODE", 0); }

  // The play-like scene below: a green full-window layer.
  void PlayBelow() {
    below_ = pv::Scene::create();
    pv::Layer* layer = pv::Layer::create();
    pv::Sprite* board = pv::Sprite::create();
    pv::Size win = pv::Director::getInstance()->getWinSize();
    board->setTextureRect(pv::Rect(0, 0, win.width, win.height));
    board->setColor(pv::Color3B(0, 120, 40));
    board->setPosition(win.width / 2, win.height / 2);
    layer->addChild(board);
    below_->addChild(layer);
    pv::Director::getInstance()->runWithScene(below_);
    RunFor(0.1);
  }
  // Pushes the collection as the play scene does and runs one frame.
  ZukanProbe* Open() {
    if (!below_) PlayBelow();
    pv::Scene* scene = ZukanProbe::createScene();
    pv::Director::getInstance()->pushScene(scene);
    zukan_ = dynamic_cast<ZukanProbe*>(scene->getChildren()[1]);
    zukan_->setPlaymodeRazov(555);
    pv::Director::getInstance()->mainLoop();
    return zukan_;
  }
  // Opens without the movie and waits until the bar takes presses.
  ZukanProbe* OpenReady() {
    NoMovie();
    Open();
    RunFor(1.5);
    return zukan_;
  }

  void Down(float x, float y) { stage_.touchDown(x, y); }
  void Move(float x, float y) { stage_.touchMove(x, y); }
  void Up(float x, float y) { stage_.touchUp(x, y); }
  void Tap(float x, float y) {
    Down(x, y);
    Up(x, y);
    pv::Director::getInstance()->mainLoop();
  }
  // A tap on the shown place of a button.
  void Press(int button) { Tap(zukan_->BTN_DSP_X[button], zukan_->BTN_DSP_Y[button]); }
  void Back() { stage_.pressBack(); }

  // Music calls so far: the files started.
  std::vector<std::string> MusicStarted() const { return stage_.audioFiles(pv::AudioCall::Kind::PlayMusic); }

  // Draws the running scene into build/test-output/<name>.png and hands it back for probes.
  std::unique_ptr<pv::SoftwareCanvas> Shot(const std::string& name) {
    std::unique_ptr<pv::SoftwareCanvas> picture = stage_.draw(name + ".png");
    EXPECT_NE(picture, nullptr) << name;
    return picture;
  }

  std::string writable_;
  pv::Scene* below_ = nullptr;
  ZukanProbe* zukan_ = nullptr;
};
