#pragma once
// The autorelease pool: objects handed to it lose one reference when it is drained, which the
// director does once per frame (tests call drain() themselves).
#include <cstddef>
#include <vector>

namespace pv {

class Ref;

class AutoreleasePool {
 public:
  // The process-wide pool.
  static AutoreleasePool& getInstance();

  // Queues one release of the object.
  void addObject(Ref* object);
  // Releases every queued object once (objects autoreleased while draining wait for the next drain).
  void drain();
  // True when the object has a pending release (for tests and diagnostics).
  bool contains(const Ref* object) const;
  // Number of pending releases.
  size_t size() const { return objects_.size(); }

 private:
  std::vector<Ref*> objects_;
};

}  // namespace pv
