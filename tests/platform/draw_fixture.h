#pragma once
// Shared set-up of the drawing tests: the built asset root, a scratch writable folder, a quiet log,
// and a clean director afterwards.
#include <gtest/gtest.h>

#include <string>

#include "platform/director.h"
#include "platform/files.h"
#include "platform/scene.h"
#include "platform/scratch_dir.h"
#include "support/log_capture.h"

class DrawTest : public ::testing::Test {
 protected:
  void SetUp() override {
    pv::FileUtils& f = pv::FileUtils::getInstance();
    oldRoot_ = f.getAssetRoot();
    oldWritable_ = f.getWritablePath();
    f.setAssetRoot(std::string(PLIMVORA_BINARY_DIR) + "/assets");
    f.setWritablePath(scratch.path());
    pv::Director::getInstance()->setWinSize(pv::Size(320, 480));
  }
  void TearDown() override {
    pv::Director::getInstance()->reset();
    pv::FileUtils& f = pv::FileUtils::getInstance();
    f.setAssetRoot(oldRoot_);
    f.setWritablePath(oldWritable_);
  }
  // Runs a fresh scene and steps one frame so it is on stage.
  pv::Scene* startScene() {
    pv::Scene* s = pv::Scene::create();
    pv::Director::getInstance()->runWithScene(s);
    pv::Director::getInstance()->mainLoop(1.0f / 60);
    return s;
  }
  // Steps frames of 1/60 s on the virtual clock.
  void frames(int n) {
    for (int i = 0; i < n; ++i) pv::Director::getInstance()->mainLoop(1.0f / 60);
  }

  ScratchDir scratch;
  LogCapture log;

 private:
  std::string oldRoot_, oldWritable_;
};
