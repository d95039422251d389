#pragma once
// A play layer on a running scene with its board built, stepped frame by frame on the virtual clock
// at the game's 45 frames a second. Only the board's builders run: no timers start spins by themselves.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/director.h"
#include "platform/scene.h"
#include "play/play_probe.h"
#include "support/stage.h"

class PlayLayerFixture : public ::testing::Test {
 protected:
  static constexpr float kFrame = 1.0f / 45.0f;

  void SetUp() override { stage_.open(); }
  void TearDown() override { stage_.close(); }

  // Builds the board of a mode on a window of w x h and shows the new-game middle row.
  PlayProbe* MakeBoard(float w, float h, int mode = 0, int fullAuto = 0) {
    pv::Director* d = pv::Director::getInstance();
    d->setWinSize(pv::Size(w, h));
    d->setAnimationInterval(kFrame);
    pv::Scene* scene = pv::Scene::create();
    layer_ = PlayProbe::create();
    scene->addChild(layer_);
    d->runWithScene(scene);
    d->mainLoop(0);
    layer_->DIN_GAME_MODE = mode;
    layer_->WIN_SIZE = d->getVisibleSize();
    layer_->FULL_AUTO_HANDLE_ON[mode] = fullAuto;
    layer_->CONTENT_DATA = std::make_unique<Vesko_Data>();
    layer_->INIT_MJ_PARAMETER();
    layer_->MakeBannerBG();
    layer_->MakeBack_Ground_MJ();
    layer_->SET_DEME(14, 15, 16);
    return layer_;
  }

  // Runs frames of the game's length.
  void Frames(int n) { stage_.frames(n, kFrame); }

  double Now() const { return pv::Director::getInstance()->getTotalTime(); }

  Stage stage_;
  LogCapture& log_ = stage_.log;
  PlayProbe* layer_ = nullptr;
};
