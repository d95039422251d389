/*
 * Holds the pending releases of the process in one list, one entry per addObject() call, so an
 * object added twice is released twice.
 */
#include "platform/autorelease_pool.h"

#include <algorithm>

#include "platform/ref.h"

namespace pv {

AutoreleasePool& AutoreleasePool::getInstance() {
  static AutoreleasePool pool;
  return pool;
}

void AutoreleasePool::addObject(Ref* object) { objects_.push_back(object); }

void AutoreleasePool::drain() {
  // Swapping first keeps the loop valid when a release() leads to another addObject().
  std::vector<Ref*> batch;
  batch.swap(objects_);
  for (Ref* r : batch) r->release();
}

bool AutoreleasePool::contains(const Ref* object) const {
  return std::find(objects_.begin(), objects_.end(), object) != objects_.end();
}

}  // namespace pv
