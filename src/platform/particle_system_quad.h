#pragma once
// The particle emitter the game makes: every particle drawn as one textured quad.
#include "platform/particle_system.h"

namespace pv {

struct ParticlePreset;

class ParticleSystemQuad : public ParticleSystem {
 public:
  // An emitter with room for n particles, the engine defaults and the soft dot picture.
  static ParticleSystemQuad* createWithTotalParticles(int n);

 protected:
  ParticleSystemQuad() = default;
  // Starts the emitter from a preset row with room for n particles.
  bool initWithPreset(const ParticlePreset& preset, int n);

  template <typename T>
  friend T* MakePresetEmitter(const char* name, int n);
};

}  // namespace pv
