/*
 * Creates autoreleased touches whose three locations start equal, so the first delta is zero.
 */
#include "platform/touch.h"

namespace pv {

Touch* Touch::create(int id, const Vec2& location) {
  auto* t = new Touch();
  t->id_ = id;
  t->location_ = t->previous_ = t->start_ = location;
  t->autorelease();
  return t;
}

}  // namespace pv
