/*
 * Quad emitters start in two steps: the common start sets the pool, dot picture and updates, and a
 * preset row then overrides the defaults.
 */
#include "platform/particle_system_quad.h"

#include "platform/create_helper.h"
#include "platform/particle_presets.h"

namespace pv {

ParticleSystemQuad* ParticleSystemQuad::createWithTotalParticles(int n) {
  auto* p = new ParticleSystemQuad();
  return FinishCreate(p, p->init() && p->initWithTotalParticles(n));
}

bool ParticleSystemQuad::initWithPreset(const ParticlePreset& preset, int n) {
  if (!initWithTotalParticles(n)) return false;
  ApplyParticlePreset(this, preset, n);
  return true;
}

}  // namespace pv
