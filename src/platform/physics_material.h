#pragma once
// Surface of a body's shapes: density (mass per unit area), restitution (bounce) and friction.
// Two touching shapes combine their restitutions and frictions by multiplying them.
namespace pv {

struct PhysicsMaterial {
  float density = 0.1f;
  float restitution = 0.5f;
  float friction = 0.5f;

  constexpr PhysicsMaterial() = default;
  constexpr PhysicsMaterial(float d, float r, float f) : density(d), restitution(r), friction(f) {}
};

// The material a body gets when its maker names none.
inline constexpr PhysicsMaterial PHYSICSBODY_MATERIAL_DEFAULT{0.1f, 0.5f, 0.5f};

}  // namespace pv
