#pragma once
// Intrusive reference counting for engine objects. create() factories return objects that are
// autoreleased: the pool drops its reference at the end of the frame unless someone retained them.
#include <cstdint>

namespace pv {

class Ref {
 public:
  Ref(const Ref&) = delete;
  Ref& operator=(const Ref&) = delete;
  virtual ~Ref();

  // Takes one more reference.
  void retain();
  // Drops one reference; the object is deleted when none is left.
  void release();
  // Hands one reference to the current autorelease pool, which drops it when drained. Returns this.
  Ref* autorelease();
  // The number of references held (the pool's included).
  uint32_t getReferenceCount() const { return refs_; }

 protected:
  Ref() = default;

 private:
  uint32_t refs_ = 1;
};

// Retains a new value and releases the old one, in that order (so assigning the same object is safe).
template <typename T>
void SafeAssign(T*& slot, T* value) {
  if (value) value->retain();
  if (slot) slot->release();
  slot = value;
}

}  // namespace pv
