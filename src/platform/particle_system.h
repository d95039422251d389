#pragma once
// A particle emitter: emits particles at a rate while active, moves them each frame (gravity mode:
// speed, gravity, radial and tangential acceleration; radius mode: a radius that grows or shrinks
// while the particle turns about the emitter), fades their colour and size over their life, and
// draws each one as a textured quad. Randomness comes from the engine source, never the game's.
#include <vector>

#include "platform/blend_func.h"
#include "platform/node.h"
#include "platform/vertex.h"

namespace pv {

class Texture2D;

class ParticleSystem : public Node {
 public:
  enum class Mode { GRAVITY, RADIUS };
  // What the particles move with: FREE stays where emitted in the world, RELATIVE follows the
  // emitter's parent, GROUPED follows the emitter itself.
  enum class PositionType { FREE, RELATIVE, GROUPED };

  static constexpr float DURATION_INFINITY = -1;
  static constexpr float START_SIZE_EQUAL_TO_END_SIZE = -1;
  static constexpr float START_RADIUS_EQUAL_TO_END_RADIUS = -1;

  ~ParticleSystem() override;

  // Room for this many particles at once (live particles beyond it are dropped).
  void setTotalParticles(int n);
  int getTotalParticles() const { return total_; }
  int getParticleCount() const { return static_cast<int>(particles_.size() + unseenAlive_); }

  // Stops emitting; live particles finish their lives.
  void stopSystem();
  // Starts over: no particles, emitting from time 0.
  void resetSystem();
  bool isActive() const { return active_; }
  // Removes the emitter from its parent once it has stopped and its last particle is gone.
  void setAutoRemoveOnFinish(bool v) { autoRemove_ = v; }
  bool isAutoRemoveOnFinish() const { return autoRemove_; }

  void setTexture(Texture2D* texture);
  Texture2D* getTexture() const { return texture_; }
  void setBlendAdditive(bool additive) { additive_ = additive; }
  bool isBlendAdditive() const { return additive_; }
  void setPositionType(PositionType t) { positionType_ = t; }
  PositionType getPositionType() const { return positionType_; }
  void setEmitterMode(Mode m) { mode_ = m; }
  Mode getEmitterMode() const { return mode_; }

  // Seconds of emission; DURATION_INFINITY emits until stopped.
  void setDuration(float d) { duration_ = d; }
  float getDuration() const { return duration_; }
  void setEmissionRate(float perSecond) { emissionRate_ = perSecond; }
  float getEmissionRate() const { return emissionRate_; }
  // Where particles start, around the emitter's origin, and by how much it varies.
  void setSourcePosition(const Vec2& p) { sourcePos_ = p; }
  void setPosVar(const Vec2& v) { posVar_ = v; }
  const Vec2& getPosVar() const { return posVar_; }
  // Degrees, counter-clockwise from +x.
  void setAngle(float a) { angle_ = a; }
  float getAngle() const { return angle_; }
  void setAngleVar(float v) { angleVar_ = v; }
  void setLife(float s) { life_ = s; }
  float getLife() const { return life_; }
  void setLifeVar(float v) { lifeVar_ = v; }
  void setStartSize(float s) { startSize_ = s; }
  float getStartSize() const { return startSize_; }
  void setStartSizeVar(float v) { startSizeVar_ = v; }
  void setEndSize(float s) { endSize_ = s; }
  float getEndSize() const { return endSize_; }
  void setEndSizeVar(float v) { endSizeVar_ = v; }
  void setStartColor(const Color4F& c) { startColor_ = c; }
  const Color4F& getStartColor() const { return startColor_; }
  void setStartColorVar(const Color4F& c) { startColorVar_ = c; }
  void setEndColor(const Color4F& c) { endColor_ = c; }
  const Color4F& getEndColor() const { return endColor_; }
  void setEndColorVar(const Color4F& c) { endColorVar_ = c; }
  // Spin of each quad, degrees.
  void setStartSpin(float s) { startSpin_ = s; }
  void setStartSpinVar(float v) { startSpinVar_ = v; }
  void setEndSpin(float s) { endSpin_ = s; }
  void setEndSpinVar(float v) { endSpinVar_ = v; }

  // --- gravity mode ---
  void setGravity(const Vec2& g) { gravity_ = g; }
  const Vec2& getGravity() const { return gravity_; }
  void setSpeed(float s) { speed_ = s; }
  float getSpeed() const { return speed_; }
  void setSpeedVar(float v) { speedVar_ = v; }
  float getSpeedVar() const { return speedVar_; }
  void setRadialAccel(float a) { radialAccel_ = a; }
  void setRadialAccelVar(float v) { radialAccelVar_ = v; }
  void setTangentialAccel(float a) { tangentialAccel_ = a; }
  void setTangentialAccelVar(float v) { tangentialAccelVar_ = v; }

  // --- radius mode ---
  void setStartRadius(float r) { startRadius_ = r; }
  float getStartRadius() const { return startRadius_; }
  void setStartRadiusVar(float v) { startRadiusVar_ = v; }
  void setEndRadius(float r) { endRadius_ = r; }
  float getEndRadius() const { return endRadius_; }
  void setEndRadiusVar(float v) { endRadiusVar_ = v; }
  // Degrees per second, counter-clockwise.
  void setRotatePerSecond(float d) { rotatePerSecond_ = d; }
  float getRotatePerSecond() const { return rotatePerSecond_; }
  void setRotatePerSecondVar(float v) { rotatePerSecondVar_ = v; }

  // Emits and moves particles.
  void update(float dt) override;
  void draw(Renderer& renderer, const Transform& transform) override;

  // One live particle (positions relative to where it was emitted; see PositionType).
  struct Particle {
    Vec2 pos;
    Vec2 start;
    Color4F color, deltaColor;
    float size = 0, deltaSize = 0;
    float rotation = 0, deltaRotation = 0;
    float timeToLive = 0;
    Vec2 dir;
    float radialAccel = 0, tangentialAccel = 0;
    float angle = 0, degreesPerSecond = 0, radius = 0, deltaRadius = 0;
  };
  const std::vector<Particle>& getParticles() const { return particles_; }

 protected:
  ParticleSystem();
  bool initWithTotalParticles(int n);
  void addParticle(const Transform& world);
  // A particle that only lives out its life: nothing draws it, so only its lifetime is drawn, and the
  // engine source moves on as far as a full particle takes it.
  void addUnseenParticle();
  // Forgets the unseen particles whose life is over.
  void dropDeadUnseen();

  std::vector<Particle> particles_;
  // Time to live of each particle emitted while no frame is drawn (they are not in particles_).
  // Dead ones (zero or below) may stay in it a while; unseenAlive_ counts the others.
  std::vector<float> unseenLives_;
  size_t unseenAlive_ = 0;
  std::vector<Vertex> quads_;
  std::vector<int> indices_;
  int total_ = 0;
  bool active_ = true;
  bool autoRemove_ = false;
  float elapsed_ = 0;
  float emitCounter_ = 0;
  Texture2D* texture_ = nullptr;
  bool additive_ = false;
  PositionType positionType_ = PositionType::RELATIVE;
  Mode mode_ = Mode::GRAVITY;
  float duration_ = DURATION_INFINITY;
  float emissionRate_ = 0;
  Vec2 sourcePos_, posVar_;
  float angle_ = 90, angleVar_ = 0;
  float life_ = 1, lifeVar_ = 0;
  float startSize_ = 10, startSizeVar_ = 0, endSize_ = START_SIZE_EQUAL_TO_END_SIZE, endSizeVar_ = 0;
  Color4F startColor_{1, 1, 1, 1}, startColorVar_{0, 0, 0, 0}, endColor_{1, 1, 1, 0}, endColorVar_{0, 0, 0, 0};
  float startSpin_ = 0, startSpinVar_ = 0, endSpin_ = 0, endSpinVar_ = 0;
  Vec2 gravity_;
  float speed_ = 0, speedVar_ = 0;
  float radialAccel_ = 0, radialAccelVar_ = 0, tangentialAccel_ = 0, tangentialAccelVar_ = 0;
  float startRadius_ = 0, startRadiusVar_ = 0, endRadius_ = START_RADIUS_EQUAL_TO_END_RADIUS, endRadiusVar_ = 0;
  float rotatePerSecond_ = 0, rotatePerSecondVar_ = 0;
};

}  // namespace pv
