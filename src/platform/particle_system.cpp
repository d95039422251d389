#include "platform/particle_system.h"

#include <algorithm>
#include <cmath>

#include "platform/director.h"
#include "platform/random.h"
#include "platform/renderer.h"
#include "platform/texture2d.h"
#include "platform/texture_cache.h"

namespace pv {
namespace {

constexpr float kDegToRad = 3.14159265358979f / 180.0f;
// Enough room that a preset never grows its pool one particle at a time.
constexpr int kMaxParticles = 20000;
const char* const kDotKey = "/particle-dot";

// A soft round dot for emitters without a picture, made once and kept in the texture cache.
Texture2D* DefaultDot() {
  TextureCache* cache = Director::getInstance()->getTextureCache();
  if (Texture2D* t = cache->getTextureForKey(kDotKey)) return t;
  const int n = 32;
  std::vector<uint8_t> px(n * n * 4);
  for (int y = 0; y < n; ++y)
    for (int x = 0; x < n; ++x) {
      float dx = (x + 0.5f) / n * 2 - 1, dy = (y + 0.5f) / n * 2 - 1;
      float d = std::sqrt(dx * dx + dy * dy);
      float a = d >= 1 ? 0 : (1 - d) * (1 - d);
      uint8_t* p = &px[(y * n + x) * 4];
      p[0] = p[1] = p[2] = 255;
      p[3] = static_cast<uint8_t>(a * 255);
    }
  Texture2D* t = Texture2D::createWithPixels(px.data(), n, n);
  if (!t) return nullptr;
  t->trimTransparentMargins();
  cache->addTexture(kDotKey, t);
  return t;
}

float Rand11() { return EngineRandomMinus1To1(); }

// Takes dt off every lifetime and counts those still above zero. The dead keep falling (they never
// come back above zero), so the count stays right without moving anything; the loop vectorises.
__attribute__((optimize("tree-vectorize"))) size_t AgeLives(float* lives, size_t n, float dt) {
  uint32_t alive = 0;
  for (size_t i = 0; i < n; ++i) {
    float t = lives[i] - dt;
    lives[i] = t;
    alive += t > 0 ? 1u : 0u;
  }
  return alive;
}

Color4F Vary(const Color4F& c, const Color4F& v) {
  auto clamp = [](float x) { return std::clamp(x, 0.0f, 1.0f); };
  return {clamp(c.r + v.r * Rand11()), clamp(c.g + v.g * Rand11()), clamp(c.b + v.b * Rand11()),
          clamp(c.a + v.a * Rand11())};
}

}  // namespace

ParticleSystem::ParticleSystem() { anchor_ = Vec2::ZERO; }

ParticleSystem::~ParticleSystem() {
  if (texture_) texture_->release();
}

bool ParticleSystem::initWithTotalParticles(int n) {
  setTotalParticles(n);
  setTexture(DefaultDot());
  scheduleUpdate();
  return true;
}

void ParticleSystem::setTotalParticles(int n) {
  total_ = std::clamp(n, 0, kMaxParticles);
  if (static_cast<int>(particles_.size()) > total_) particles_.resize(total_);
  if (getParticleCount() > total_) {
    dropDeadUnseen();
    unseenLives_.resize(static_cast<size_t>(total_) - particles_.size());
    unseenAlive_ = unseenLives_.size();
  }
  particles_.reserve(total_);
}

void ParticleSystem::setTexture(Texture2D* texture) { SafeAssign(texture_, texture); }

void ParticleSystem::stopSystem() {
  active_ = false;
  elapsed_ = duration_;
  emitCounter_ = 0;
}

void ParticleSystem::resetSystem() {
  active_ = true;
  elapsed_ = 0;
  emitCounter_ = 0;
  particles_.clear();
  unseenLives_.clear();
  unseenAlive_ = 0;
}

void ParticleSystem::addParticle(const Transform& world) {
  Particle p;
  float life = std::max(0.0f, life_ + lifeVar_ * Rand11());
  p.timeToLive = life;
  p.pos = Vec2(sourcePos_.x + posVar_.x * Rand11(), sourcePos_.y + posVar_.y * Rand11());
  switch (positionType_) {
    case PositionType::FREE: p.start = world.apply(Vec2::ZERO); break;
    case PositionType::RELATIVE: p.start = position_; break;
    case PositionType::GROUPED: p.start = Vec2::ZERO; break;
  }
  Color4F start = Vary(startColor_, startColorVar_), end = Vary(endColor_, endColorVar_);
  p.color = start;
  float inv = life > 0 ? 1 / life : 0;
  p.deltaColor = {(end.r - start.r) * inv, (end.g - start.g) * inv, (end.b - start.b) * inv, (end.a - start.a) * inv};
  float s0 = std::max(0.0f, startSize_ + startSizeVar_ * Rand11());
  p.size = s0;
  if (endSize_ != START_SIZE_EQUAL_TO_END_SIZE) {
    float s1 = std::max(0.0f, endSize_ + endSizeVar_ * Rand11());
    p.deltaSize = (s1 - s0) * inv;
  }
  float r0 = startSpin_ + startSpinVar_ * Rand11(), r1 = endSpin_ + endSpinVar_ * Rand11();
  p.rotation = r0;
  p.deltaRotation = (r1 - r0) * inv;
  float a = (angle_ + angleVar_ * Rand11()) * kDegToRad;
  if (mode_ == Mode::GRAVITY) {
    float speed = speed_ + speedVar_ * Rand11();
    p.dir = Vec2(std::cos(a) * speed, std::sin(a) * speed);
    p.radialAccel = radialAccel_ + radialAccelVar_ * Rand11();
    p.tangentialAccel = tangentialAccel_ + tangentialAccelVar_ * Rand11();
  } else {
    float rs = startRadius_ + startRadiusVar_ * Rand11();
    float re = endRadius_ == START_RADIUS_EQUAL_TO_END_RADIUS ? rs : endRadius_ + endRadiusVar_ * Rand11();
    p.radius = rs;
    p.deltaRadius = (re - rs) * inv;
    p.angle = a;
    p.degreesPerSecond = (rotatePerSecond_ + rotatePerSecondVar_ * Rand11()) * kDegToRad;
    p.pos = Vec2(p.pos.x + std::cos(a) * rs, p.pos.y + std::sin(a) * rs);
  }
  particles_.push_back(p);
}

void ParticleSystem::dropDeadUnseen() {
  size_t kept = 0;
  for (float t : unseenLives_)
    if (t > 0) unseenLives_[kept++] = t;
  unseenLives_.resize(kept);
  unseenAlive_ = kept;
}

void ParticleSystem::addUnseenParticle() {
  float life = std::max(0.0f, life_ + lifeVar_ * Rand11());
  unseenLives_.push_back(life);
  ++unseenAlive_;  // counted until the ageing finds it dead, however short its life
  // The rest of addParticle's draws: position 2, colours 8, start size 1, spins 2, angle 1, and the
  // mode's own.
  int rest = 14 + (endSize_ != START_SIZE_EQUAL_TO_END_SIZE ? 1 : 0);
  rest += mode_ == Mode::GRAVITY ? 3 : (endRadius_ == START_RADIUS_EQUAL_TO_END_RADIUS ? 2 : 3);
  EngineRandomSkip(rest);
}

void ParticleSystem::update(float dt) {
  if (dt < 0) dt = 0;
  // Particles never feed the game: when no frame is drawn only their number and lifetimes are kept,
  // which is all that the emission cap and the removal on finish depend on.
  const bool seen = Director::getInstance()->areFramesDrawn();
  if (active_ && emissionRate_ > 0) {
    float every = 1 / emissionRate_;
    if (getParticleCount() < total_) emitCounter_ += dt;
    // Only free particles need the world place of the emitter (it walks up the tree).
    Transform world = seen && positionType_ == PositionType::FREE ? getNodeToWorldTransform() : Transform::IDENTITY;
    while (getParticleCount() < total_ && emitCounter_ > every) {
      if (seen)
        addParticle(world);
      else
        addUnseenParticle();
      emitCounter_ -= every;
    }
    elapsed_ += dt;
    if (duration_ != DURATION_INFINITY && duration_ < elapsed_) stopSystem();
  }

  if (!unseenLives_.empty()) {
    unseenAlive_ = AgeLives(unseenLives_.data(), unseenLives_.size(), dt);
    // The dead stay in place until they are the larger part: a compaction every frame costs more
    // than the ageing itself.
    if (unseenAlive_ * 2 < unseenLives_.size()) dropDeadUnseen();
  }
  for (size_t i = 0; i < particles_.size();) {
    Particle& p = particles_[i];
    p.timeToLive -= dt;
    if (p.timeToLive <= 0) {
      p = particles_.back();
      particles_.pop_back();
      continue;
    }
    if (mode_ == Mode::GRAVITY) {
      // The emission offset is kept apart from the flight so radial pull centres on the source.
      Vec2 radial;
      float len = std::sqrt(p.pos.x * p.pos.x + p.pos.y * p.pos.y);
      if (len > 0) radial = Vec2(p.pos.x / len, p.pos.y / len);
      Vec2 tangential(-radial.y, radial.x);
      Vec2 acc(gravity_.x + radial.x * p.radialAccel + tangential.x * p.tangentialAccel,
               gravity_.y + radial.y * p.radialAccel + tangential.y * p.tangentialAccel);
      p.dir = Vec2(p.dir.x + acc.x * dt, p.dir.y + acc.y * dt);
      p.pos = Vec2(p.pos.x + p.dir.x * dt, p.pos.y + p.dir.y * dt);
    } else {
      p.angle += p.degreesPerSecond * dt;
      p.radius += p.deltaRadius * dt;
      p.pos = Vec2(sourcePos_.x + std::cos(p.angle) * p.radius, sourcePos_.y + std::sin(p.angle) * p.radius);
    }
    p.color = {p.color.r + p.deltaColor.r * dt, p.color.g + p.deltaColor.g * dt, p.color.b + p.deltaColor.b * dt,
               p.color.a + p.deltaColor.a * dt};
    p.size = std::max(0.0f, p.size + p.deltaSize * dt);
    p.rotation += p.deltaRotation * dt;
    ++i;
  }

  if (!active_ && getParticleCount() == 0 && autoRemove_ && parent_) {
    // Kept alive until the frame ends: this runs inside the scheduler's call.
    retain();
    removeFromParentAndCleanup(true);
    autorelease();
  }
}

void ParticleSystem::draw(Renderer& renderer, const Transform& t) {
  if (particles_.empty() || !texture_) return;
  Transform parentWorld = t * getNodeToParentTransform().inverse();
  quads_.clear();
  indices_.clear();
  quads_.reserve(particles_.size() * 4);
  indices_.reserve(particles_.size() * 6);
  float opacity = opacity_ / 255.0f;
  for (const Particle& p : particles_) {
    if (p.size <= 0) continue;
    Vec2 centre;
    switch (positionType_) {
      case PositionType::FREE: centre = p.start + t.applyVector(p.pos); break;
      case PositionType::RELATIVE: centre = parentWorld.apply(p.start) + t.applyVector(p.pos); break;
      case PositionType::GROUPED: centre = t.apply(p.pos); break;
    }
    float h = p.size / 2;
    float rad = -p.rotation * kDegToRad;  // spin turns clockwise like node rotation
    float c = std::cos(rad), s = std::sin(rad);
    Vec2 ax = t.applyVector(Vec2(c * h, s * h)), ay = t.applyVector(Vec2(-s * h, c * h));
    Color4F pc = p.color;
    pc.a *= opacity;
    Color4B col(pc);
    int base = static_cast<int>(quads_.size());
    quads_.push_back({Vec2(centre.x - ax.x - ay.x, centre.y - ax.y - ay.y), col, {0, 1}});
    quads_.push_back({Vec2(centre.x + ax.x - ay.x, centre.y + ax.y - ay.y), col, {1, 1}});
    quads_.push_back({Vec2(centre.x - ax.x + ay.x, centre.y - ax.y + ay.y), col, {0, 0}});
    quads_.push_back({Vec2(centre.x + ax.x + ay.x, centre.y + ax.y + ay.y), col, {1, 0}});
    const int q[6] = {0, 1, 2, 2, 1, 3};
    for (int k : q) indices_.push_back(base + k);
  }
  renderer.addTriangles(texture_, additive_ ? BlendFunc::ADDITIVE : BlendFunc::ALPHA_NON_PREMULTIPLIED, quads_.data(),
                        quads_.size(), indices_.data(), indices_.size());
}

}  // namespace pv
