/*
 * Supplies the work of the instant actions as execute(), which the base class calls only while a
 * target is set, so target_ is used unchecked.
 */
#include "platform/actions_instant.h"

#include "platform/node.h"

namespace pv {
namespace {
// Hands the new object to the autorelease pool; a caller that keeps it must retain it.
template <typename T>
T* Auto(T* a) {
  a->autorelease();
  return a;
}
}  // namespace

CallFunc* CallFunc::create(std::function<void()> fn) {
  auto* a = new CallFunc();
  a->fn_ = std::move(fn);
  return Auto(a);
}

void CallFunc::execute() {
  // An empty closure is skipped, since calling one would throw.
  if (fn_) fn_();
}

CallFuncN* CallFuncN::create(std::function<void(Node*)> fn) {
  auto* a = new CallFuncN();
  a->fn_ = std::move(fn);
  return Auto(a);
}

void CallFuncN::execute() {
  if (fn_) fn_(target_);
}

Show* Show::create() { return Auto(new Show()); }
void Show::execute() { target_->setVisible(true); }

Hide* Hide::create() { return Auto(new Hide()); }
void Hide::execute() { target_->setVisible(false); }

RemoveSelf* RemoveSelf::create() { return Auto(new RemoveSelf()); }
void RemoveSelf::execute() { target_->removeFromParentAndCleanup(true); }

}  // namespace pv
