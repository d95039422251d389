/*
 * Plays a single action sequence on a colour layer above both scenes: cover, swap the visible
 * scene, uncover, finish.
 */
#include "platform/transition_fade.h"

#include "platform/actions_instant.h"
#include "platform/actions_interval.h"
#include "platform/director.h"
#include "platform/layer_color.h"

namespace pv {

TransitionFade* TransitionFade::create(float t, Scene* scene, const Color3B& color) {
  auto* f = new TransitionFade();
  f->color_ = color;
  if (!f->initWithDuration(t, scene)) {
    // Not yet autoreleased, so it is deleted directly; the base destructor releases any scenes
    // already taken.
    delete f;
    return nullptr;
  }
  f->autorelease();
  return f;
}

void TransitionFade::startTransition() {
  LayerColor* fade = LayerColor::create(Color4B(color_, 0));
  inScene_->setVisible(false);
  addChild(fade, 2, 0xFADE);
  // With a duration of 1 second, the swap comes at 0.5.
  float half = duration_ / 2;
  fade->runAction(Sequence::create(FadeIn::create(half), CallFunc::create([this] { hideOutShowIn(); }),
                                   FadeOut::create(half), CallFunc::create([this] { finish(); })));
}

}  // namespace pv
