#pragma once
// Shared tail of the create() factories: run init, autorelease on success, delete on failure.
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

}  // namespace pv
