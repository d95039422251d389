#pragma once
// A weak handle to a node, for the nodes a layer keeps by name across frames. It reads like a pointer
// and reads null once its node is destroyed; it never keeps the node alive (the node tree, or whoever
// retained the node, owns it). Removing a node from its parent only clears the handle when that drops
// the node's last reference.
//
// The node and its handles share a small counted block, made when the first handle is pointed at the
// node: the node marks it dead as its destructor starts (so even its own children read it null while
// they go), and whichever of them goes last frees it. No locking: nodes live on the main thread.
#include <cstddef>
#include <cstdint>

namespace pv {

class Node;

namespace detail {

struct NodeLife {
  bool alive = true;
  // One for the node while it lives, one per handle.
  uint32_t shares = 1;
};

// The node's block (made on first use), with one more share taken for the caller.
NodeLife* ShareLife(Node* node);
// Gives a share back; the last one frees the block. Null is ignored.
void DropLife(NodeLife* life);

}  // namespace detail

template <typename T>
class NodeRef {
 public:
  NodeRef() = default;
  NodeRef(std::nullptr_t) {}
  NodeRef(T* node) { point(node); }
  NodeRef(const NodeRef& other) : node_(other.node_), life_(other.life_) {
    if (life_) ++life_->shares;
  }
  NodeRef& operator=(const NodeRef& other) {
    if (other.life_) ++other.life_->shares;
    detail::DropLife(life_);
    node_ = other.node_;
    life_ = other.life_;
    return *this;
  }
  NodeRef& operator=(T* node) {
    reset();
    point(node);
    return *this;
  }
  NodeRef& operator=(std::nullptr_t) {
    reset();
    return *this;
  }
  ~NodeRef() { detail::DropLife(life_); }

  // The node while it lives, else null.
  T* get() const { return life_ && life_->alive ? node_ : nullptr; }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  operator T*() const { return get(); }
  explicit operator bool() const { return get() != nullptr; }
  void reset() {
    detail::DropLife(life_);
    life_ = nullptr;
    node_ = nullptr;
  }

  friend bool operator==(const NodeRef& ref, std::nullptr_t) { return ref.get() == nullptr; }

 private:
  void point(T* node) {
    if (!node) return;
    life_ = detail::ShareLife(node);
    node_ = node;
  }

  T* node_ = nullptr;
  detail::NodeLife* life_ = nullptr;
};

}  // namespace pv
