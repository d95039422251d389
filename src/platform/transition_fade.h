#pragma once
// Fades the running scene out into a colour over half the time, then the new scene in from it.
#include "platform/transition_scene.h"

namespace pv {

class LayerColor;

class TransitionFade : public TransitionScene {
 public:
  // A fade through a colour (black by default) over t seconds into `scene`.
  static TransitionFade* create(float t, Scene* scene, const Color3B& color = Color3B::BLACK);

 protected:
  TransitionFade() = default;
  void startTransition() override;
  Color3B color_;
};

}  // namespace pv
