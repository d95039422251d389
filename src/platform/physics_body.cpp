#include "platform/physics_body.h"

namespace pv {

PhysicsBody::~PhysicsBody() = default;

}  // namespace pv
