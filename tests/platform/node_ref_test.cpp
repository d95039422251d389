#include <functional>
#include <memory>
#include <vector>

#include "engine_fixture.h"

using namespace pv;

class NodeRefTest : public EngineTest {
 protected:
  // A layer on the running scene, with the frame's pool drained, so its children live by the tree alone.
  Layer* stage() {
    Layer* layer = runSceneWithLayer();
    frames(1);
    return layer;
  }
  // Puts a node on the layer and lets the frame's pool drop its own reference.
  template <typename N>
  N* keep(Layer* layer, N* node) {
    layer->addChild(node);
    frames(1);
    return node;
  }
};

namespace {

// A node that reads a handle while it is being destroyed.
class Witness : public Node {
 public:
  static Witness* create() {
    auto* w = new Witness();
    w->init();
    w->autorelease();
    return w;
  }
  ~Witness() override {
    if (onGone) onGone(this);
  }
  NodeRef<Node> watched;
  std::function<void(Witness*)> onGone;
};

}  // namespace

// Every way the tree lets a node go clears its handles, and only that node's.
TEST_F(NodeRefTest, ClearedWhenTheTreeLetsTheNodeGo) {
  struct Case {
    const char* name;
    std::function<void(Node* parent, Node* child)> letGo;
  };
  const Case cases[] = {
      {"removeFromParent", [](Node*, Node* c) { c->removeFromParent(); }},
      {"removeFromParentAndCleanup(false)", [](Node*, Node* c) { c->removeFromParentAndCleanup(false); }},
      {"removeChild", [](Node* p, Node* c) { p->removeChild(c); }},
      {"removeChildByTag", [](Node* p, Node*) { p->removeChildByTag(7); }},
      {"removeAllChildren", [](Node* p, Node*) { p->removeAllChildren(); }},
      {"its parent removed", [](Node* p, Node*) { p->removeFromParent(); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Layer* layer = stage();
    Node* parent = Node::create();
    layer->addChild(parent);
    Sprite* child = Sprite::create();
    parent->addChild(child, 0, 7);
    Node* sibling = Node::create();
    layer->addChild(sibling);
    frames(1);
    NodeRef<Sprite> ref = child;
    NodeRef<Node> other = sibling;
    ASSERT_EQ(ref.get(), child);
    c.letGo(parent, child);
    EXPECT_EQ(ref.get(), nullptr);
    EXPECT_FALSE(ref);
    EXPECT_TRUE(ref == nullptr);
    EXPECT_EQ(other.get(), sibling);
  }
}

// Removal is not destruction: a node someone else still holds keeps its handles until it goes.
TEST_F(NodeRefTest, ClearedOnlyWhenTheLastReferenceGoes) {
  Layer* layer = stage();
  Node* child = Node::create();
  layer->addChild(child);
  frames(1);
  child->retain();
  NodeRef<Node> ref = child;
  child->removeFromParent();
  EXPECT_EQ(ref.get(), child);
  child->release();
  EXPECT_EQ(ref.get(), nullptr);

  // A node never added goes with the frame's pool.
  NodeRef<Node> loose = Node::create();
  EXPECT_NE(loose.get(), nullptr);
  frames(1);
  EXPECT_EQ(loose.get(), nullptr);
}

TEST_F(NodeRefTest, CopiesShareTheNodesFate) {
  Layer* layer = stage();
  Node* child = keep(layer, Node::create());
  NodeRef<Node> ref = child;
  NodeRef<Node> copy = ref;
  NodeRef<Node> assigned;
  assigned = copy;
  EXPECT_EQ(copy.get(), child);
  EXPECT_EQ(assigned.get(), child);
  EXPECT_TRUE(copy == ref);
  child->removeFromParent();
  for (const NodeRef<Node>* r : {&ref, &copy, &assigned}) EXPECT_EQ(r->get(), nullptr);
  // A copy of a cleared handle is cleared too.
  NodeRef<Node> late = ref;
  EXPECT_EQ(late.get(), nullptr);
}

// Pointed elsewhere, a handle follows its new node only; self-assignment and null keep it sound.
TEST_F(NodeRefTest, Reassigned) {
  Layer* layer = stage();
  Node* a = keep(layer, Node::create());
  Node* b = keep(layer, Node::create());
  NodeRef<Node> ref = a;
  ref = b;
  a->removeFromParent();
  EXPECT_EQ(ref.get(), b);
  NodeRef<Node>& self = ref;
  ref = self;
  ref = b;
  EXPECT_EQ(ref.get(), b);
  b->removeFromParent();
  EXPECT_EQ(ref.get(), nullptr);

  // A cleared handle pointed at a live node reads it again.
  Node* c = keep(layer, Node::create());
  ref = c;
  EXPECT_EQ(ref->getParent(), layer);
  ref = nullptr;
  EXPECT_EQ(ref.get(), nullptr);
  EXPECT_EQ(c->getParent(), layer);  // null is not removal
  ref.reset();
  EXPECT_EQ(ref.get(), nullptr);
}

// Handles that go before their node, and a node that goes before its handles, in either order.
TEST_F(NodeRefTest, HandlesAndNodesOutliveEachOther) {
  Layer* layer = stage();
  Node* node = keep(layer, Node::create());
  {
    NodeRef<Node> brief = node;
    NodeRef<Node> copy = brief;
  }
  // The node is untouched and takes new handles.
  EXPECT_EQ(node->getParent(), layer);
  auto late = std::make_unique<NodeRef<Node>>(node);
  EXPECT_EQ(late->get(), node);
  node->removeFromParent();
  EXPECT_EQ(late->get(), nullptr);
  late.reset();  // the last share of the block, after its node
}

TEST_F(NodeRefTest, ManyHandlesToOneNode) {
  Layer* layer = stage();
  Sprite* sprite = keep(layer, Sprite::create());
  std::vector<NodeRef<Sprite>> refs(64, NodeRef<Sprite>(sprite));
  refs.erase(refs.begin(), refs.begin() + 20);
  refs.resize(200, refs.front());
  for (const auto& r : refs) ASSERT_EQ(r.get(), sprite);
  sprite->removeFromParent();
  for (const auto& r : refs) ASSERT_EQ(r.get(), nullptr);
}

// A node destroyed inside another object's destruction: its children read the parent's handle as
// already null, and handles still held by the dying object are let go after their node.
TEST_F(NodeRefTest, DestroyedWhileHandlesLiveInADyingObject) {
  Layer* layer = stage();
  Node* parent = Node::create();
  Witness* child = Witness::create();
  parent->addChild(child);
  keep(layer, parent);
  child->watched = parent;
  bool ran = false;
  Node* seen = parent;
  child->onGone = [&](Witness* w) {
    ran = true;
    seen = w->watched.get();
  };
  parent->removeFromParent();
  EXPECT_TRUE(ran);
  EXPECT_EQ(seen, nullptr);

  // An owner that retains a node and keeps a handle to it, releasing the node before its own
  // members go: the handle is cleared by then, and its share is the block's last.
  struct Owner {
    Node* held;
    NodeRef<Node> ref;
    Node** seen;
    ~Owner() {
      held->release();
      *seen = ref.get();
    }
  };
  Node* node = Node::create();
  node->retain();
  frames(1);
  Node* read = node;
  { Owner owner{node, node, &read}; }
  EXPECT_EQ(read, nullptr);
}
