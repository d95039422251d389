#pragma once
// A rigid body attached to a node, simulated by the scene's physics world while the node runs.
//
// A dynamic body drives its node: after each world step the node's position (in its parent's space)
// and rotation are set from the body. A non-dynamic body follows its node: every step it is re-posed
// from the node's world transform, moving there with the matching velocity, so a moving node pushes
// the dynamic bodies it meets.
//
// Shapes are given in the node's own units; the world scales them by the node's world scale when the
// body joins it (and again when that scale changes). The body sits on the node's anchor point.
// Angles: the node's clockwise degrees are the body's counter-clockwise radians.
//
// Two shapes collide when each one's category bitmask ANDs the other's collision bitmask; all bits
// are set by default. The contact-test bitmask is kept for contact listeners (none by default: 0).
#include <cstdint>
#include <vector>

#include "platform/physics_material.h"
#include "platform/ref.h"
#include "platform/size.h"
#include "platform/transform.h"
#include "platform/vec2.h"

struct cpBody;
struct cpShape;
struct cpSpace;

namespace pv {

class Node;
class PhysicsWorld;

class PhysicsBody : public Ref {
 public:
  // A dynamic body without shapes (mass 1).
  static PhysicsBody* create();
  // A circle of the radius around the body's origin moved by offset.
  static PhysicsBody* createCircle(float radius, const PhysicsMaterial& material = PHYSICSBODY_MATERIAL_DEFAULT,
                                   const Vec2& offset = Vec2::ZERO);
  // A box of the size centred on the body's origin moved by offset.
  static PhysicsBody* createBox(const Size& size, const PhysicsMaterial& material = PHYSICSBODY_MATERIAL_DEFAULT,
                                const Vec2& offset = Vec2::ZERO);
  // A segment from a to b, border its thickness; made non-dynamic (edges have no area to weigh).
  static PhysicsBody* createEdgeSegment(const Vec2& a, const Vec2& b,
                                        const PhysicsMaterial& material = PHYSICSBODY_MATERIAL_DEFAULT,
                                        float border = 1);
  // The four edges of a box, made non-dynamic.
  static PhysicsBody* createEdgeBox(const Size& size, const PhysicsMaterial& material = PHYSICSBODY_MATERIAL_DEFAULT,
                                    float border = 1, const Vec2& offset = Vec2::ZERO);
  ~PhysicsBody() override;

  // The node the body is attached to, or null.
  Node* getNode() const { return node_; }
  // Set by Node::setPhysicsBody.
  virtual void setNode(Node* node) { node_ = node; }
  // The world the body is in, or null.
  PhysicsWorld* getWorld() const { return world_; }
  // Takes the body out of its world and off its node.
  void removeFromWorld();

  // A dynamic body moves under gravity and contacts; a non-dynamic one follows its node.
  void setDynamic(bool dynamic);
  bool isDynamic() const { return dynamic_; }
  // Mass; until set it comes from the shapes' densities and areas.
  void setMass(float mass);
  float getMass() const;
  // Moment of inertia; until set it comes from the mass and the shapes.
  void setMoment(float moment);
  float getMoment() const;
  // Off: the body does not turn (infinite moment).
  void setRotationEnable(bool enable);
  bool isRotationEnabled() const { return rotationEnabled_; }
  // Off: the world's gravity does not act on the body.
  void setGravityEnable(bool enable);
  bool isGravityEnabled() const { return gravityEnabled_; }

  void setCategoryBitmask(int bitmask);
  int getCategoryBitmask() const { return static_cast<int>(category_); }
  void setCollisionBitmask(int bitmask);
  int getCollisionBitmask() const { return static_cast<int>(collision_); }
  void setContactTestBitmask(int bitmask) { contactTest_ = static_cast<uint32_t>(bitmask); }
  int getContactTestBitmask() const { return static_cast<int>(contactTest_); }

  // A cosmetic body's motion never feeds the game's state (it is only ever seen). In a run whose frames
  // are drawn the world steps cosmetic bodies apart: they meet each other and stand-ins of the other
  // bodies, which push them but are never pushed back. In a run that draws none (Director::areFramesDrawn)
  // a cosmetic dynamic body is not simulated: it has no shapes and leaves its node where the game put it.
  void setCosmetic(bool cosmetic);
  bool isCosmetic() const { return cosmetic_; }

  // Velocity in world units per simulated second.
  void setVelocity(const Vec2& velocity);
  Vec2 getVelocity() const;
  // Counter-clockwise radians per simulated second.
  void setAngularVelocity(float omega);
  float getAngularVelocity() const;
  // An impulse at an offset from the body's origin (world directions).
  void applyImpulse(const Vec2& impulse, const Vec2& offset = Vec2::ZERO);

  // The body's origin in world space.
  Vec2 getPosition() const;
  // The body's angle as world clockwise degrees.
  float getRotation() const;

  // The number of shapes the body has in its world (0 while outside one).
  size_t getLiveShapeCount() const { return shapes_.size(); }

 private:
  friend class PhysicsWorld;

  struct ShapeDef {
    enum class Kind { CIRCLE, BOX, SEGMENT } kind;
    Vec2 a, b;  // circle/box: offset in a; segment: ends
    Size size;
    float radius = 0;
    PhysicsMaterial material;
  };

  PhysicsBody();
  void addShape(const ShapeDef& def);
  // Joins the world: builds the shapes at the node's world scale and takes the node's pose.
  void enterWorld(PhysicsWorld* world);
  // Leaves the world, freeing the shapes.
  void leaveWorld();
  void buildShapes(float sx, float sy);
  void freeShapes();
  void applyMassProperties();
  void applyFilter();
  // The Chipmunk space the body lives in: the world's, its cosmetic one, or none (a cosmetic body in a
  // run that draws no frame).
  cpSpace* homeSpace() const;
  // In a drawn run, every body that is not a cosmetic dynamic one has a stand-in among the cosmetic
  // bodies: posed and moving like the body (kinematic, or static while the body rests), freed with it.
  void syncTwin();
  void freeTwin();
  // Before a frame's sub-steps lasting `span` seconds (`lead` with the time left in the accumulator):
  // follow the node (non-dynamic) or take a pose the game gave the node since the last step (dynamic).
  void beginFrame(double span, double lead);
  // After the sub-steps: write the pose back to the node, or settle exactly where the sweep ends.
  void endFrame();
  // A dynamic body asleep in its space whose node still holds the pose its last write-back gave it.
  bool asleepWhereWritten() const;
  // A non-dynamic body at rest is static (what lies on it may sleep); moving, it is kinematic.
  void holdStill(bool still);
  // The node's world pose: anchor point, counter-clockwise angle, axis scales.
  void nodePose(Vec2& pos, float& angle, float& sx, float& sy) const;
  void nodePose(const Transform& world, Vec2& pos, float& angle, float& sx, float& sy) const;
  void writeBack();

  Node* node_ = nullptr;
  PhysicsWorld* world_ = nullptr;
  cpBody* body_ = nullptr;
  std::vector<ShapeDef> defs_;
  std::vector<cpShape*> shapes_;
  cpBody* twin_ = nullptr;
  std::vector<cpShape*> twinShapes_;
  float builtScaleX_ = 1, builtScaleY_ = 1;
  bool dynamic_ = true;
  bool rotationEnabled_ = true;
  bool gravityEnabled_ = true;
  bool massSet_ = false, momentSet_ = false;
  float mass_ = 1, moment_ = 1;
  uint32_t category_ = 0xffffffffu;
  uint32_t collision_ = 0xffffffffu;
  uint32_t contactTest_ = 0;
  bool cosmetic_ = false;
  // What the last write-back put on the node, to notice the game moving a dynamic body's node.
  Vec2 writtenPos_;
  float writtenRot_ = 0;
  bool written_ = false;
  // A non-dynamic body found at rest where its node was, with nothing to change: while the node's world
  // transform stays `restWorld_` the next frames would do the same nothing.
  bool restSettled_ = false;
  Transform restWorld_;
  uint64_t restClock_ = 0;  // Node::poseClock() when restWorld_ was last seen to hold
  // Target pose of a non-dynamic body for the current frame.
  Vec2 targetPos_;
  float targetAngle_ = 0;
};

}  // namespace pv
