// Particle effects of the play scene: the handle's glow, the centre reel's flames during a stop-hit
// slide and the fire ball behind a capsule's prize. Each lives on an invisible holder so that it can
// be found and removed with it.
#include "platform/log.h"
#include "platform/particle_presets.h"
#include "platform/random.h"
#include "platform/sprite.h"
#include "play/vesko_play.h"

namespace {

// Builds particle systems that emit without end, so an effect lasts until its holder is removed.
// The Start methods create a holder, position and scale it, and pass it to an Effect method, which
// sets up one system and lets Place attach it. The End methods find the holder by its tag and
// remove it, taking the particles along. Each Start therefore needs its own End.
constexpr int kFlameHolderTag = 1;

pv::Sprite* Holder() {
  // May be null when the picture cannot be loaded, so callers check before using it.
  pv::Sprite* holder = pv::Sprite::create("100_black.png");
  if (holder) holder->setOpacity(0);
  return holder;
}

// Settings every system of the scene shares.
void Place(pv::ParticleSystem* p, float x, float y, int z, pv::Node* holder) {
  p->setAutoRemoveOnFinish(true);
  p->setPosition(x, y);
  // -1 means no time limit: the system does not finish by itself, and auto-removal applies only
  // once emission has been stopped.
  p->setDuration(-1);
  holder->addChild(p, z);
}

}  // namespace

void VeskoPlay::Effect_HANDLE(float x, float y, float size, int z, pv::Node* holder) {
  if (!holder) return;
  pv::ParticleMeteor* p = pv::ParticleMeteor::createWithTotalParticles(3500);
  p->setLife(0.3f);
  p->setSpeed(20);
  p->setSpeedVar(40);
  p->setGravity(pv::Vec2(0, 0));
  // Speed and gravity belong to the gravity mode, radii and rotation to the radius mode, so the
  // switch stands between the two groups of setters.
  p->setEmitterMode(pv::ParticleSystem::Mode::RADIUS);
  p->setEmissionRate(5000);
  // Sizes and radii are fractions of size: 100 gives particles growing from 4 to 30.
  p->setStartSize(0.04f * size);
  p->setEndSize(0.3f * size);
  p->setStartColor(pv::Color4F(0, 0, 1, 1));
  p->setEndColor(pv::Color4F(1, 1, 0, 0.4f));
  p->setStartRadius(0.02f * size);
  p->setEndRadius(0.3f * size);
  p->setRotatePerSecond(390);
  Place(p, x, y, z, holder);
}

void VeskoPlay::Effect_FIRE_BAR_MJ_01(float x, float y, float size, int z, pv::Node* holder) {
  if (!holder) return;
  pv::ParticleFire* p = pv::ParticleFire::createWithTotalParticles(2000);
  p->setLife(1);
  p->setSpeed(500);
  p->setSpeedVar(180);
  Place(p, x, y, z, holder);
}

void VeskoPlay::Effect_FIRE_BAR_MJ_02(float x, float y, float size, int z, pv::Node* holder) {
  if (!holder) return;
  pv::ParticleFire* p = pv::ParticleFire::createWithTotalParticles(2000);
  // The short life is what makes these flames short: at speed 500 a particle covers about 50
  // units, against 500 with the life of 1 in Effect_FIRE_BAR_MJ_01.
  p->setLife(0.1f);
  p->setSpeed(500);
  p->setSpeedVar(180);
  Place(p, x, y, z, holder);
}

void VeskoPlay::Effect_FIRE_BALL_MJ_03(float x, float y, float size, int z, pv::Node* holder) {
  if (!holder) return;
  pv::ParticleSun* p = pv::ParticleSun::createWithTotalParticles(2000);
  p->setLife(1);
  p->setSpeed(500);
  p->setSpeedVar(180);
  p->setAngle(45);
  p->setEmitterMode(pv::ParticleSystem::Mode::RADIUS);
  p->setEmissionRate(1000);
  p->setStartSize(0.04f * size);
  p->setEndSize(0.3f * size);
  p->setStartRadius(0.02f * size);
  p->setEndRadius(0.3f * size);
  p->setRotatePerSecond(390);
  Place(p, x, y, z, holder);
}

void VeskoPlay::Start_Fire_EFFECT_CTR() {
  // One kind for the whole slide: long flames or short ones.
  const uint32_t kind = pv::Random32() & 1u;
  pv::Log("VeskoPlay::Start_Fire_EFFECT_CTR() kind=%u", kind);
  // Stops at the smaller of the two limits, so a larger REEL_PI_NUM cannot push the index past
  // kReelPiNum.
  for (int i = 0; i < REEL_PI_NUM && i < kReelPiNum; ++i) {
    pv::Sprite* tile = PI_SP_CTR[i];
    if (!tile) continue;
    pv::Sprite* holder = Holder();
    if (!holder) continue;
    holder->setPosition(24, 36);
    holder->setScale(PI_SCALE_Y * 0.8f);
    // As a child of the tile, the flame moves with it during the slide. The tag is looked up per
    // tile, so all tiles can share it.
    tile->addChild(holder, kFlameHolderTag, kFlameHolderTag);
    if (kind == 0)
      Effect_FIRE_BAR_MJ_01(50, 50, 100, 1, holder);
    else
      Effect_FIRE_BAR_MJ_02(50, 50, 100, 1, holder);
  }
}

void VeskoPlay::End_Fire_EFFECT_CTR() {
  // Goes through the whole array and skips empty places and tiles without a flame, so a call with
  // no flames burning changes nothing.
  for (pv::Sprite* tile : PI_SP_CTR)
    if (tile && tile->getChildByTag(kFlameHolderTag)) tile->removeChildByTag(kFlameHolderTag);
}

void VeskoPlay::Start_HANDLE_EFFECT() {
  pv::Sprite* holder = Holder();
  if (!holder) return;
  holder->setPosition(HANDLE_AREA_X, HANDLE_AREA_Y);
  // The effect is laid out for a size of 100 and enlarged by a tenth: a handle area 200 wide gives
  // a scale of 2.2.
  holder->setScale(HANDLE_AREA_W / 100 * 1.1f);
  addChild(holder, kHandleEffectTag, kHandleEffectTag);
  Effect_HANDLE(50, 50, 100, 1, holder);
}

void VeskoPlay::End_HANDLE_EFFECT() {
  if (getChildByTag(kHandleEffectTag))
    removeChildByTag(kHandleEffectTag);
  else
    pv::Log("VeskoPlay::End_HANDLE_EFFECT() no handle effect");
}
