#pragma once
// One finger (the left mouse button in the window). Locations are in window/layer units,
// origin bottom left, y up.
#include "platform/ref.h"
#include "platform/vec2.h"

namespace pv {

class Touch : public Ref {
 public:
  static Touch* create(int id, const Vec2& location);

  int getId() const { return id_; }
  Vec2 getLocation() const { return location_; }
  Vec2 getPreviousLocation() const { return previous_; }
  Vec2 getStartLocation() const { return start_; }
  // Movement since the previous event.
  Vec2 getDelta() const { return location_ - previous_; }
  // Moves the finger (keeps the previous location).
  void setLocation(const Vec2& location) {
    previous_ = location_;
    location_ = location;
  }

 private:
  Touch() = default;
  int id_ = 0;
  Vec2 location_, previous_, start_;
};

}  // namespace pv
