/*
 * Holds a table of named particle settings and turns its rows into emitters. Each create function
 * passes a fixed name and a count to one shared template, which looks up the row and hands it to
 * the new emitter's initialisation. A separate function copies a row into any particle system,
 * working out the two values that can't come straight from the table: snow's horizontal spread and
 * the emission rate.
 */
#include "platform/particle_presets.h"

#include <cstring>

#include "platform/create_helper.h"
#include "platform/director.h"

namespace pv {
namespace {

// The preset table: our own defaults for every preset. Snow's x spread is set to half the window
// width when it is made.
// clang-format off
const ParticlePreset kPresets[] = {
  // name      total  duration  gravity        angle var   speed var  radial var  tangent var  posVar      life var
  //   start size var, end size var      start colour, var                    end colour, var
  //   start radius var, end radius var, rotate var                          additive rate
  {"sun",     300,  -1, {0, 0},        90, 360,     25,  8,     0, 0,     0, 0,     {0, 0},     0.9f, 0.4f,
     32, 12, -1, 0,        {0.85f, 0.35f, 0.10f, 1}, {0, 0, 0, 0},      {0.20f, 0.02f, 0, 1}, {0, 0, 0, 0},
     0, 0, -1, 0, 0, 0,                                                   true, 0},
  {"galaxy",  220,  -1, {0, 0},        90, 360,     55, 12,   -70, 0,    90, 0,     {0, 0},     3.5f, 1.0f,
     34, 12, -1, 0,        {0.15f, 0.30f, 0.80f, 1}, {0, 0, 0.1f, 0},   {0, 0, 0.05f, 1},     {0, 0, 0, 0},
     0, 0, -1, 0, 0, 0,                                                   true, 0},
  {"meteor",  160,  -1, {-180, 190},   90, 360,     18,  6,     0, 0,     0, 0,     {0, 0},     1.8f, 0.8f,
     56, 12, -1, 0,        {0.25f, 0.45f, 0.75f, 1}, {0, 0, 0.2f, 0.1f}, {0, 0, 0, 1},        {0, 0, 0, 0},
     0, 0, -1, 0, 0, 0,                                                   true, 0},
  {"fire",    260,  -1, {0, 0},        90,  12,     65, 20,     0, 0,     0, 0,     {36, 18},   2.6f, 0.3f,
     50, 12, -1, 0,        {0.80f, 0.30f, 0.10f, 1}, {0, 0, 0, 0},      {0, 0, 0, 1},         {0, 0, 0, 0},
     0, 0, -1, 0, 0, 0,                                                   true, 0},
  {"snow",    600,  -1, {0, -2},      -90,   6,      6,  2,     0, 1,     0, 1,     {320, 0},   40,   12,
     9, 4, -1, 0,          {1, 1, 1, 1},             {0, 0, 0, 0},      {1, 1, 1, 0},         {0, 0, 0, 0},
     0, 0, -1, 0, 0, 0,                                                   false, 12},
};
// clang-format on

}  // namespace

// Linear search by exact, case-sensitive name, which must not be null. The result points into the
// static table, so it stays valid and must not be freed; an unknown name gives null.
const ParticlePreset* FindParticlePreset(const char* name) {
  for (const ParticlePreset& p : kPresets)
    if (std::strcmp(p.name, name) == 0) return &p;
  return nullptr;
}

// Copies the row field by field, except that the particle count comes from `total` and not from
// the row. The radius settings are copied as well, although the mode chosen here is gravity.
void ApplyParticlePreset(ParticleSystem* s, const ParticlePreset& p, int total) {
  s->setTotalParticles(total);
  s->setDuration(p.duration);
  s->setEmitterMode(ParticleSystem::Mode::GRAVITY);
  s->setGravity(p.gravity);
  s->setAngle(p.angle);
  s->setAngleVar(p.angleVar);
  s->setSpeed(p.speed);
  s->setSpeedVar(p.speedVar);
  s->setRadialAccel(p.radialAccel);
  s->setRadialAccelVar(p.radialAccelVar);
  s->setTangentialAccel(p.tangentialAccel);
  s->setTangentialAccelVar(p.tangentialAccelVar);
  Vec2 posVar = p.posVar;
  // Replaces the table's 320 with half the current window width: a 960-wide window gives 480, so
  // flakes start across the full width when the emitter is centred. It is read once here, so a
  // later resize doesn't change it.
  if (std::strcmp(p.name, "snow") == 0) posVar.x = Director::getInstance()->getWinSize().width / 2;
  s->setPosVar(posVar);
  s->setLife(p.life);
  s->setLifeVar(p.lifeVar);
  s->setStartSize(p.startSize);
  s->setStartSizeVar(p.startSizeVar);
  s->setEndSize(p.endSize);
  s->setEndSizeVar(p.endSizeVar);
  s->setStartColor(p.startColor);
  s->setStartColorVar(p.startColorVar);
  s->setEndColor(p.endColor);
  s->setEndColorVar(p.endColorVar);
  s->setStartRadius(p.startRadius);
  s->setStartRadiusVar(p.startRadiusVar);
  s->setEndRadius(p.endRadius);
  s->setEndRadiusVar(p.endRadiusVar);
  s->setRotatePerSecond(p.rotatePerSecond);
  s->setRotatePerSecondVar(p.rotatePerSecondVar);
  s->setBlendAdditive(p.additive);
  // A positive rate in the row wins. Otherwise the rate is the count over the mean life, which
  // keeps about `total` particles alive: sun's 300 / 0.9 is roughly 333 a second. Snow's fixed 12
  // a second over 40 seconds averages 480 alive, under its 600, and doesn't follow a changed
  // `total`. A life of zero gives rate 0 rather than a division by zero.
  s->setEmissionRate(p.emissionRate > 0 ? p.emissionRate : (p.life > 0 ? total / p.life : 0));
}

// Makes a preset emitter; n < 0 takes the preset's own particle count.
template <typename T>
T* MakePresetEmitter(const char* name, int n) {
  auto* p = new T();
  const ParticlePreset* row = FindParticlePreset(name);
  // The chain stops at the first failure, so a missing row is never dereferenced and FinishCreate
  // gets false. Zero counts as an explicit amount; only a negative n picks the row's own.
  return FinishCreate(p, row && p->init() && p->initWithPreset(*row, n < 0 ? row->totalParticles : n));
}

// The names here must match the table's spelling exactly: a mismatch still compiles and only shows
// up as a failed creation at run time.
ParticleSun* ParticleSun::create() { return MakePresetEmitter<ParticleSun>("sun", -1); }
ParticleSun* ParticleSun::createWithTotalParticles(int n) { return MakePresetEmitter<ParticleSun>("sun", n); }
ParticleGalaxy* ParticleGalaxy::create() { return MakePresetEmitter<ParticleGalaxy>("galaxy", -1); }
ParticleGalaxy* ParticleGalaxy::createWithTotalParticles(int n) {
  return MakePresetEmitter<ParticleGalaxy>("galaxy", n);
}
ParticleMeteor* ParticleMeteor::create() { return MakePresetEmitter<ParticleMeteor>("meteor", -1); }
ParticleMeteor* ParticleMeteor::createWithTotalParticles(int n) {
  return MakePresetEmitter<ParticleMeteor>("meteor", n);
}
ParticleFire* ParticleFire::create() { return MakePresetEmitter<ParticleFire>("fire", -1); }
ParticleFire* ParticleFire::createWithTotalParticles(int n) { return MakePresetEmitter<ParticleFire>("fire", n); }
ParticleSnow* ParticleSnow::create() { return MakePresetEmitter<ParticleSnow>("snow", -1); }
ParticleSnow* ParticleSnow::createWithTotalParticles(int n) { return MakePresetEmitter<ParticleSnow>("snow", n); }

}  // namespace pv
