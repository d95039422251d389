#pragma once
// The preset emitters: sun, galaxy, meteor, fire and snow. Each is a quad emitter started from its
// row of the preset table in particle_presets.cpp; the game then overrides what it needs.
// Grouped in one file because they differ only by their table row.
#include "platform/particle_system_quad.h"

namespace pv {

// The defaults of one preset (emission rate = total particles / life unless given).
struct ParticlePreset {
  const char* name;
  int totalParticles;
  float duration;
  Vec2 gravity;
  float angle, angleVar;
  float speed, speedVar;
  float radialAccel, radialAccelVar;
  float tangentialAccel, tangentialAccelVar;
  Vec2 posVar;
  float life, lifeVar;
  float startSize, startSizeVar, endSize, endSizeVar;
  Color4F startColor, startColorVar, endColor, endColorVar;
  float startRadius, startRadiusVar, endRadius, endRadiusVar, rotatePerSecond, rotatePerSecondVar;
  bool additive;
  float emissionRate;  // 0: total / life
};

// The preset table row for a name ("sun", "galaxy", "meteor", "fire", "snow"); null when unknown.
const ParticlePreset* FindParticlePreset(const char* name);
// Applies a preset row to an emitter and sizes its pool to n particles.
void ApplyParticlePreset(ParticleSystem* system, const ParticlePreset& preset, int totalParticles);

// A warm fire-ball glow.
class ParticleSun : public ParticleSystemQuad {
 public:
  static ParticleSun* create();
  static ParticleSun* createWithTotalParticles(int n);
};

// A blue swirl drawn in towards its centre.
class ParticleGalaxy : public ParticleSystemQuad {
 public:
  static ParticleGalaxy* create();
  static ParticleGalaxy* createWithTotalParticles(int n);
};

// A glowing head with a tail blown up and to the left.
class ParticleMeteor : public ParticleSystemQuad {
 public:
  static ParticleMeteor* create();
  static ParticleMeteor* createWithTotalParticles(int n);
};

// Flames rising from a wide base.
class ParticleFire : public ParticleSystemQuad {
 public:
  static ParticleFire* create();
  static ParticleFire* createWithTotalParticles(int n);
};

// Flakes drifting down from a line across the window.
class ParticleSnow : public ParticleSystemQuad {
 public:
  static ParticleSnow* create();
  static ParticleSnow* createWithTotalParticles(int n);
};

}  // namespace pv
