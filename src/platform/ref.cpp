/*
 * Keeps the count inside the object, starting at 1, so a new object given a single release is
 * deleted.
 */
#include "platform/ref.h"

#include "platform/autorelease_pool.h"
#include "platform/log.h"

namespace pv {

Ref::~Ref() = default;

void Ref::retain() { ++refs_; }

void Ref::release() {
  if (refs_ == 0) {
    Log("Ref: release of an object with no references");
    return;
  }
  if (--refs_ == 0) delete this;
}

Ref* Ref::autorelease() {
  AutoreleasePool::getInstance().addObject(this);
  return this;
}

}  // namespace pv
