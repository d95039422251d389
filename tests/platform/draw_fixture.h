#pragma once
// Shared set-up of the drawing tests: the built asset root, a scratch writable folder, a quiet log, a
// 320 x 480 window at 60 frames a second, and a clean director afterwards.
#include <gtest/gtest.h>

#include <string>

#include "platform/director.h"
#include "platform/files.h"
#include "platform/scene.h"
#include "platform/scratch_dir.h"
#include "support/log_capture.h"
#include "support/stage.h"

class DrawTest : public ::testing::Test {
 protected:
  static StageSetup DrawStage() {
    StageSetup s;
    s.window = pv::Size(320, 480);
    s.fps = 60;
    s.scratchData = true;
    return s;
  }
  void SetUp() override { stage_.open(DrawStage()); }
  void TearDown() override { stage_.close(); }
  // Runs a fresh scene and steps one frame so it is on stage.
  pv::Scene* startScene() {
    pv::Scene* s = pv::Scene::create();
    pv::Director::getInstance()->runWithScene(s);
    frames(1);
    return s;
  }
  // Steps frames of 1/60 s on the virtual clock.
  void frames(int n) { stage_.frames(n, 1.0f / 60); }

  Stage stage_;
  ScratchDir& scratch = stage_.scratch;
  LogCapture& log = stage_.log;
};
