/*
 * Checks the rules of the scene graph: how anchor, rotation and scale place content in the parent,
 * when a world pose counts as unchanged, how children are found by tag, ordered and freed, and
 * what is drawn in which order and batch. Drawing tests render the running scene into a recording
 * backend and read its calls back. A node from create() is held by the frame's pool until that
 * drains, so tests add it to a parent or retain it where it must live longer.
 */
#include <map>
#include <vector>

#include "engine_fixture.h"
#include "platform/label.h"

using namespace pv;

class NodeTest : public EngineTest {};

namespace {
void ExpectNear(const Vec2& a, const Vec2& b) {
  EXPECT_NEAR(a.x, b.x, 1e-3);
  EXPECT_NEAR(a.y, b.y, 1e-3);
}
}  // namespace

struct PlacementCase {
  const char* name;
  Vec2 anchor;
  float rotation;
  float sx, sy;
  Vec2 local;     // a point of the child's content
  Vec2 expected;  // where it lands in the parent
};

// A 100 x 50 node at (200, 300): anchor, clockwise rotation and scale.
TEST_F(NodeTest, PlacementConventions) {
  // Worked for the scale case: the anchor puts content point (50, 25) on (200, 300); the point
  // (100, 50) lies (50, 25) beyond it, scaled by 2 and 3 to (100, 75), which lands on (300, 375).
  const PlacementCase cases[] = {
      {"anchor 0: corner on the position", {0, 0}, 0, 1, 1, {0, 0}, {200, 300}},
      {"anchor centre", {0.5f, 0.5f}, 0, 1, 1, {0, 0}, {150, 275}},
      {"clockwise 90: +x turns to -y", {0, 0}, 90, 1, 1, {10, 0}, {200, -10 + 300}},
      {"clockwise 90: +y turns to +x", {0, 0}, 90, 1, 1, {0, 10}, {210, 300}},
      {"rotation about the anchor", {0.5f, 0.5f}, 180, 1, 1, {50, 25}, {200, 300}},
      {"scale about the anchor", {0.5f, 0.5f}, 0, 2, 3, {100, 50}, {300, 375}},
      {"negative scale mirrors", {0, 0}, 0, -1, 1, {10, 0}, {190, 300}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Node* n = Node::create();
    n->setContentSize(Size(100, 50));
    n->setAnchorPoint(c.anchor);
    n->setPosition(200, 300);
    n->setRotation(c.rotation);
    n->setScale(c.sx, c.sy);
    ExpectNear(n->getNodeToParentTransform().apply(c.local), c.expected);
  }
}

// A child's position counts from the parent's content lower-left corner, whatever the parent's anchor.
TEST_F(NodeTest, ChildPositionIsFromTheParentsLowerLeftCorner) {
  Node* parent = Node::create();
  parent->setContentSize(Size(50, 50));
  parent->setAnchorPoint(Vec2(0.5f, 0.5f));
  parent->setPosition(100, 100);
  Node* child = Node::create();
  parent->addChild(child);
  // The child sits at its parent's corner: half of 50 back from 100 is 75. With the anchor at (1,
  // 1) below it is the full 50 back, so 50.
  ExpectNear(child->convertToWorldSpace(Vec2::ZERO), Vec2(75, 75));
  parent->setAnchorPoint(Vec2(1, 1));
  ExpectNear(child->convertToWorldSpace(Vec2::ZERO), Vec2(50, 50));
  ExpectNear(child->convertToNodeSpace(Vec2(60, 70)), Vec2(10, 20));
  // A cached transform follows later changes.
  parent->setPosition(0, 0);
  ExpectNear(child->convertToWorldSpace(Vec2::ZERO), Vec2(-50, -50));
}

TEST_F(NodeTest, BoundingBoxIsInTheParentsSpace) {
  Sprite* s = Sprite::create();
  s->setTextureRect(Rect(0, 0, 40, 20));
  s->setPosition(100, 100);
  s->setScale(2);
  Rect box = s->getBoundingBox();
  // The sprite is anchored at its centre, so the scaled 80 x 40 box reaches 40 left of and 20
  // below (100, 100).
  EXPECT_FLOAT_EQ(box.origin.x, 60);
  EXPECT_FLOAT_EQ(box.origin.y, 80);
  EXPECT_FLOAT_EQ(box.size.width, 80);
  EXPECT_FLOAT_EQ(box.size.height, 40);
  s->setRotation(90);
  box = s->getBoundingBox();
  // A quarter turn swaps the sides; rounding in the sine and cosine calls for a tolerance here.
  EXPECT_NEAR(box.size.width, 40, 1e-3);
  EXPECT_NEAR(box.size.height, 80, 1e-3);
}

// A world pose is unchanged while nothing on the way up to the root has moved or changed parent; any
// such change, at any height, ends it, and a change beside the way does not.
TEST_F(NodeTest, WorldPoseUnchangedUntilSomethingAboveMoves) {
  enum class Change { NONE, SIBLING, POSITION, ROTATION, SCALE, ANCHOR, SIZE, TEXT, NEW_PARENT, REMOVED };
  struct Case {
    const char* name;
    Change change;
    bool onLeaf;  // else on the label the leaf hangs under
  };
  const Case cases[] = {
      {"nothing", Change::NONE, false},          {"a sibling moved", Change::SIBLING, false},
      {"leaf moved", Change::POSITION, true},    {"label above moved", Change::POSITION, false},
      {"label turned", Change::ROTATION, false}, {"label scaled", Change::SCALE, false},
      {"label anchor", Change::ANCHOR, false},   {"label resized", Change::SIZE, false},
      {"label text", Change::TEXT, false},       {"label given a new parent", Change::NEW_PARENT, false},
      {"leaf removed", Change::REMOVED, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Node* root = Node::create();
    // No parent holds the root, so the test does until the end of the pass.
    root->retain();
    Node* other = Node::create();
    root->addChild(other);
    Label* label = Label::createWithSystemFont("12", "Helvetica", 20);
    root->addChild(label);
    Node* leaf = Node::create();
    label->addChild(leaf);
    Node* sibling = Node::create();
    label->addChild(sibling);
    const Transform before = leaf->getNodeToWorldTransform();
    // Read after the tree is built, so the set-up's own changes don't count as later ones.
    const uint64_t clock = Node::poseClock();
    EXPECT_TRUE(leaf->worldPoseUnchangedSince(clock));
    Node* n = c.onLeaf ? leaf : static_cast<Node*>(label);
    // The removal case takes the leaf from its only parent, and it is still queried afterwards.
    leaf->retain();
    switch (c.change) {
      case Change::NONE: break;
      case Change::SIBLING: sibling->setPosition(5, 5); break;
      case Change::POSITION: n->setPosition(3, 4); break;
      case Change::ROTATION: n->setRotation(30); break;
      case Change::SCALE: n->setScale(2); break;
      case Change::ANCHOR: n->setAnchorPoint(Vec2(0, 0)); break;
      case Change::SIZE: n->setContentSize(Size(300, 40)); break;
      case Change::TEXT: label->setString("12345678"); break;
      // The new parent has no placement of its own, so the leaf's numbers may come out equal; the
      // pose must count as changed all the same. The extra reference keeps the label alive while
      // it has no parent.
      case Change::NEW_PARENT:
        label->retain();
        label->removeFromParentAndCleanup(false);
        other->addChild(label);
        label->release();
        break;
      case Change::REMOVED: leaf->removeFromParentAndCleanup(false); break;
    }
    const bool unchanged = c.change == Change::NONE || c.change == Change::SIBLING;
    EXPECT_EQ(leaf->worldPoseUnchangedSince(clock), unchanged);
    if (unchanged) {
      EXPECT_EQ(leaf->getNodeToWorldTransform(), before);
    }
    if (c.change == Change::TEXT || c.change == Change::SIZE) {
      EXPECT_NE(leaf->getNodeToWorldTransform(), before);  // the label's anchor moved with its size
    }
    leaf->release();
    root->release();
  }
}

TEST_F(NodeTest, ChildrenByTagReorderAndRemoval) {
  Layer* layer = runSceneWithLayer();
  Node* a = Node::create();
  Node* b = Node::create();
  layer->addChild(a, 5, 500);
  layer->addChild(b, 6, 600);
  EXPECT_EQ(layer->getChildByTag(600), b);
  EXPECT_EQ(layer->getChildByTag(7), nullptr);
  layer->reorderChild(a, 9);
  EXPECT_EQ(a->getLocalZOrder(), 9);
  EXPECT_EQ(layer->getChildrenInDrawOrder().back(), a);

  // Removal with cleanup stops the subtree's actions and timers.
  Node* grandchild = Node::create();
  b->addChild(grandchild);
  grandchild->runAction(MoveBy::create(1, Vec2(1, 1)));
  int fired = 0;
  grandchild->schedule([&](float) { ++fired; }, 0, "t");
  // Keeps b, and grandchild through it, readable after the layer lets go.
  b->retain();
  layer->removeChildByTag(600);
  EXPECT_EQ(layer->getChildByTag(600), nullptr);
  EXPECT_EQ(b->getParent(), nullptr);
  EXPECT_FALSE(b->isRunning());
  EXPECT_EQ(grandchild->getNumberOfRunningActions(), 0u);
  EXPECT_FALSE(grandchild->isScheduled("t"));
  b->release();
  layer->removeChildByTag(12345);  // missing tags are logged and ignored
  // Time for the interval-0 timer to fire, had it survived the removal.
  frames(2);
  EXPECT_EQ(fired, 0);
  layer->removeAllChildren();
  EXPECT_EQ(layer->getChildrenCount(), 0u);
}

TEST_F(NodeTest, NodesAreFreedWhenTheirLastHolderLetsGo) {
  struct Counted : Node {
    // The count lives outside the node, so it can still be read once the node is gone.
    explicit Counted(int* live) : live_(live) { ++*live_; }
    ~Counted() override { --*live_; }
    int* live_;
  };
  int live = 0;
  Layer* layer = runSceneWithLayer();
  auto* n = new Counted(&live);
  n->autorelease();
  layer->addChild(n);
  n->runAction(RepeatForever::create(RotateBy::create(1, 360)));
  frames(2);
  EXPECT_EQ(live, 1);
  // The frames have drained the pool's reference, so the one left is the parent's; the running
  // action adds none.
  EXPECT_EQ(n->getReferenceCount(), 1u);
  n->removeFromParent();
  // Destroyed within the removal itself, without waiting for a frame; n is dangling from here.
  EXPECT_EQ(live, 0);
}

// Records the order in which sprites are drawn, by the texture each one uses.
class DrawOrderTest : public EngineTest {
 protected:
  // Each sprite gets a texture of its own, which both identifies it and keeps neighbours from
  // being merged into one draw call.
  Sprite* tagged(int id) {
    Texture2D* t = SolidTexture(static_cast<uint8_t>(id), 0, 0);
    ids[t] = id;
    Sprite* s = Sprite::createWithTexture(t);
    s->setTextureRect(Rect(0, 0, 1, 1));
    return s;
  }
  std::vector<int> drawn() {
    RecordingRenderBackend rec(director->getWinSize());
    director->drawScene(rec);
    std::vector<int> out;
    // One entry per draw call, first drawn first; -1 stands for a texture not made by tagged().
    // Asking count first keeps the map from gaining entries.
    for (const auto& c : rec.calls) out.push_back(ids.count(c.texture) ? ids[c.texture] : -1);
    return out;
  }
  std::map<Texture2D*, int> ids;
};

// Depth first; siblings by z then arrival; negative z under the parent; z is per parent.
TEST_F(DrawOrderTest, DepthFirstBySiblingZThenArrival) {
  Layer* layer = runSceneWithLayer();
  Sprite* board = tagged(1);
  layer->addChild(board, 50080);
  Sprite* onBoard = tagged(2);
  board->addChild(onBoard, 101);
  Sprite* underBoard = tagged(3);
  board->addChild(underBoard, -1);
  Sprite* frame = tagged(4);
  layer->addChild(frame, 52150);
  Sprite* early = tagged(5);
  layer->addChild(early, 10);
  Sprite* sameZLater = tagged(6);
  layer->addChild(sameZLater, 10);
  // The layer's children go by z: 5 and 6 share 10, then the board at 50080, then 4 at 52150. The
  // board's -1 counts only among its own children, so 3 comes right before 1 and not before 5.
  EXPECT_EQ(drawn(), (std::vector<int>{5, 6, 3, 1, 2, 4}));

  early->setLocalZOrder(10);  // re-setting z counts as a new arrival
  board->setVisible(false);   // hides its whole subtree
  EXPECT_EQ(drawn(), (std::vector<int>{6, 5, 4}));
}

TEST_F(DrawOrderTest, OpacityAndColourBelongToEachNode) {
  Layer* layer = runSceneWithLayer();
  Sprite* parent = tagged(1);
  parent->setOpacity(0);
  // Black and fully transparent, so anything the child inherited would show in its vertex colour.
  parent->setColor(Color3B(0, 0, 0));
  layer->addChild(parent);
  Sprite* child = tagged(2);
  parent->addChild(child);
  RecordingRenderBackend rec(director->getWinSize());
  director->drawScene(rec);
  // The transparent parent adds nothing; its child is drawn opaque and untinted.
  ASSERT_EQ(rec.calls.size(), 1u);
  EXPECT_EQ(rec.calls[0].vertices[0].color, Color4B(255, 255, 255, 255));
  parent->setOpacity(128);
  RecordingRenderBackend half(director->getWinSize());
  director->drawScene(half);
  ASSERT_EQ(half.calls.size(), 2u);
  EXPECT_EQ(half.calls[0].vertices[0].color, Color4B(0, 0, 0, 128));
  EXPECT_EQ(half.calls[1].vertices[0].color, Color4B(255, 255, 255, 255));
}

TEST_F(DrawOrderTest, ConsecutiveQuadsSharingATextureAndBlendAreOneBatch) {
  Layer* layer = runSceneWithLayer();
  Texture2D* shared = SolidTexture(9, 9, 9);
  for (int i = 0; i < 5; ++i) {
    Sprite* s = Sprite::createWithTexture(shared);
    // The fourth quad breaks the run. The fifth matches the first three again but can't join them
    // without being drawn out of order.
    if (i == 3) s->setBlendFunc(BlendFunc::ADDITIVE);
    layer->addChild(s);
  }
  RecordingRenderBackend rec(director->getWinSize());
  director->drawScene(rec);
  ASSERT_EQ(rec.calls.size(), 3u);  // 3 quads, the additive one, the last one
  // Six indices a quad, so 18 for three.
  EXPECT_EQ(rec.calls[0].indices.size(), 18u);
  EXPECT_EQ(rec.calls[1].blend, BlendFunc::ADDITIVE);
  EXPECT_EQ(rec.calls[2].indices.size(), 6u);
}

// Looking a child up by tag gives the first child in order with that tag, whatever came and went
// before: shared tags, removals of the first of several, tags changed in place, children moved away.
TEST_F(NodeTest, ChildByTagIsTheFirstWithThatTagAfterEveryChange) {
  Node* parent = Node::create();
  parent->retain();
  Node* other = Node::create();
  other->retain();
  std::vector<Node*> made;
  auto add = [&](int tag) {
    Node* n = Node::create();
    parent->addChild(n, 0, tag);
    made.push_back(n);
    return n;
  };
  // Works out the answer by walking the children and compares the look-up with it, also for tags
  // that no child carries, where null is expected. It is run between changes, so an answer
  // remembered from an earlier look-up would show up as stale.
  auto check = [&](const char* step) {
    for (int tag : {-1, 1, 2, 3, 4, 5, 9}) {
      Node* first = nullptr;
      for (Node* c : parent->getChildren())
        if (c->getTag() == tag) {
          first = c;
          break;
        }
      EXPECT_EQ(parent->getChildByTag(tag), first) << step << ", tag " << tag;
    }
  };
  check("empty");
  Node* a1 = add(1);
  Node* b2 = add(2);
  Node* c1 = add(1);
  Node* d3 = add(3);
  Node* e1 = add(1);
  check("added");
  add(2);
  check("added after a look-up");
  parent->removeChild(a1);
  check("first of three ones removed");
  parent->removeChild(e1);
  check("last one removed");
  // c1 stands before d3, so the first three is now c1, although d3 had the tag earlier.
  c1->setTag(3);
  check("the only one left turned into a three ahead of the other");
  // Tag 3 must still give c1, and 4 now gives d3.
  d3->setTag(4);
  check("a later three turned into a four");
  parent->removeChildByTag(2);
  check("removed by tag");
  b2->retain();
  parent->removeChild(b2);
  other->addChild(b2, 0, 5);
  check("moved to another parent");
  // Only a child of other has tag 5 at this point, so parent has just had to answer null for it.
  EXPECT_EQ(other->getChildByTag(5), b2);
  b2->release();
  parent->addChild(Node::create(), 0, 5);
  Node* untagged = Node::create();
  parent->addChild(untagged);
  // Tagged only once it is a child, so the look-up can't rely on the tag known when it was added.
  untagged->setTag(9);
  check("tagged after it was added");
  parent->removeAllChildren();
  check("all removed");
  add(4);
  check("added again");
  other->release();
  parent->release();
}
