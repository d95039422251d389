#pragma once
// Shared tail of the create() factories: run init, autorelease on success, delete on failure.
#include "platform/scene.h"

namespace pv {

template <typename T>
T* FinishCreate(T* object, bool ok) {
  if (!ok) {
    delete object;
    return nullptr;
  }
  object->autorelease();
  return object;
}

// A new scene whose only child (z 0) is a new layer of type T; the scene stays empty if T's init fails.
template <typename T>
Scene* SceneWithLayer() {
  Scene* scene = Scene::create();
  if (T* layer = T::create()) scene->addChild(layer, 0);
  return scene;
}

}  // namespace pv
