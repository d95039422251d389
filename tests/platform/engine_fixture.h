#pragma once
// A clean director per test: window 640 x 1136, 45 frames a second, nothing running, no asset root
// (the engine's own tests make the pictures they use).
#include <gtest/gtest.h>

#include "platform/engine.h"
#include "platform/recording_render_backend.h"
#include "platform/software_canvas.h"
#include "support/stage.h"

class EngineTest : public ::testing::Test {
 protected:
  static constexpr double kFrame = 1.0 / 45;

  static StageSetup EngineStage() {
    StageSetup s;
    s.assets = false;
    return s;
  }
  void SetUp() override { stage_.open(EngineStage()); }
  void TearDown() override { stage_.close(); }

  // Runs n frames of the virtual clock.
  void frames(int n) { stage_.frames(n); }

  // Starts a scene with one layer and returns the layer (the scene runs after one frame).
  pv::Layer* runSceneWithLayer() {
    pv::Scene* scene = pv::Scene::create();
    pv::Layer* layer = pv::Layer::create();
    scene->addChild(layer);
    director->runWithScene(scene);
    frames(1);
    return layer;
  }

  // Steps only the action manager.
  void stepActions(double dt, int times = 1) {
    for (int i = 0; i < times; ++i) director->getActionManager()->update(static_cast<float>(dt));
  }

  Stage stage_;
  pv::Director* director = stage_.director;
};

// A 1x1 texture of one colour, so each sprite is its own draw call.
inline pv::Texture2D* SolidTexture(uint8_t r, uint8_t g, uint8_t b, uint8_t a = 255) {
  uint8_t px[4] = {r, g, b, a};
  return pv::Texture2D::createWithPixels(px, 1, 1);
}
