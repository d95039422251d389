/*
 * Tracks the windows of one layer from opening to the removal of their last node. Each entry
 * retains its dimmer, panel and extras; close animates the first two, and the callbacks at the end
 * of the animations remove the nodes, run the steps and let settle erase the entry. A scene asks
 * mayOpen before it builds a window and then hands the nodes to opened, which does not ask again.
 * Callbacks and steps may change the list, so entries are found again by serial number instead of
 * by a kept pointer.
 */
#include "common/window_set.h"

#include <algorithm>

#include "platform/actions_ease.h"
#include "platform/actions_instant.h"
#include "platform/actions_interval.h"
#include "platform/log.h"
#include "platform/node.h"

namespace {

// The retain keeps the stored pointer valid even if the layer removes the node itself; Discard or
// the destructor gives it back.
void Hold(pv::Node* node) {
  if (node) node->retain();
}

// Off the layer at once, and the set's hold let go with the frame's pool, since this may run inside
// one of the node's own actions.
void Discard(pv::Node* node) {
  if (!node) return;
  node->stopAllActions();
  node->removeFromParentAndCleanup(true);
  node->autorelease();
}

}  // namespace

WindowSet::WindowSet(std::string owner, std::function<void()> idle)
    : owner_(std::move(owner)), idle_(std::move(idle)) {}

// Stopping the actions matters as much as the release: their callbacks capture this set and must
// not run after it is gone.
WindowSet::~WindowSet() {
  // The layer is going: nothing is run any more, only the holds are let go.
  for (auto& w : windows_) {
    for (pv::Node* n : w->extras) {
      n->stopAllActions();
      n->release();
    }
    for (pv::Node* n : {w->dimmer, w->panel}) {
      if (!n) continue;
      n->stopAllActions();
      n->release();
    }
  }
}

WindowSet::Window* WindowSet::find(int id) const {
  for (const auto& w : windows_)
    if (w->id == id) return w.get();
  return nullptr;
}

// Ids come back when a window is reopened, serials do not, so a late callback cannot hit a newer
// window with the same id.
WindowSet::Window* WindowSet::findSerial(unsigned serial) const {
  for (const auto& w : windows_)
    if (w->serial == serial) return w.get();
  return nullptr;
}

bool WindowSet::mayOpen(const char* name) const {
  if (windows_.empty()) return true;
  const Window& in = *windows_.front();
  pv::Log("%s::%s() refused: %s is %s", owner_.c_str(), name, in.name.c_str(), in.closing ? "still closing" : "up");
  return false;
}

void WindowSet::opened(int id, const char* name, pv::Node* dimmer, pv::Node* panel, Steps steps) {
  // Returns before Hold, so the refused nodes are not retained and remain the caller's concern.
  if (find(id)) {
    pv::Log("%s::%s() already held, the new nodes replace nothing", owner_.c_str(), name);
    return;
  }
  auto w = std::make_unique<Window>();
  w->id = id;
  w->name = name;
  w->serial = nextSerial_++;
  w->dimmer = dimmer;
  w->panel = panel;
  w->steps = std::move(steps);
  Hold(dimmer);
  Hold(panel);
  windows_.push_back(std::move(w));
}

void WindowSet::attach(int id, pv::Node* node) {
  Window* w = find(id);
  if (!w || !node) return;
  Hold(node);
  w->extras.push_back(node);
}

void WindowSet::drop(int id, pv::Node* node) {
  Window* w = find(id);
  if (!w || !node) return;
  auto it = std::find(w->extras.begin(), w->extras.end(), node);
  // A node this window does not hold is left alone, so no reference is released that was never
  // taken.
  if (it == w->extras.end()) return;
  w->extras.erase(it);
  Discard(node);
}

void WindowSet::removeDimmer(Window& w) {
  if (!w.dimmer) return;
  pv::Node* d = w.dimmer;
  // Cleared before the step runs, so a step that calls back into the set finds no dimmer and
  // cannot run twice. The step may also erase the window, so w must not be used after it.
  w.dimmer = nullptr;
  Discard(d);
  if (w.steps.dimmerGone) w.steps.dimmerGone();
}

void WindowSet::removePanel(Window& w) {
  // Extras alone are enough to go on, so panelGone also runs for a window that had extras but no
  // panel.
  if (!w.panel && w.extras.empty()) return;
  std::vector<pv::Node*> gone = std::move(w.extras);
  w.extras.clear();
  if (w.panel) gone.push_back(w.panel);
  w.panel = nullptr;
  for (pv::Node* n : gone) Discard(n);
  if (w.steps.panelGone) w.steps.panelGone();
}

void WindowSet::settle(unsigned serial) {
  auto it = std::find_if(windows_.begin(), windows_.end(),
                         [serial](const std::unique_ptr<Window>& w) { return w->serial == serial; });
  if (it == windows_.end()) return;
  // Called after each half of a closing; the first call stops here while the other half still
  // holds nodes.
  if ((*it)->dimmer || (*it)->panel || !(*it)->extras.empty()) return;
  windows_.erase(it);
  // Runs after the erase, so idle already sees an empty set and may open the next window.
  if (windows_.empty() && idle_) idle_();
}

bool WindowSet::close(int id, const pv::Vec2& to) {
  Window* w = find(id);
  if (!w || w->closing) return false;
  w->closing = true;
  const unsigned serial = w->serial;
  if (w->dimmer) {
    // Ends a running opening animation, which would otherwise compete with the fade.
    w->dimmer->stopAllActions();
    w->dimmer->runAction(pv::Sequence::create({pv::FadeTo::create(kCloseTime, 0), pv::CallFunc::create([this, serial] {
                                                 if (Window* w = findSerial(serial)) {
                                                   removeDimmer(*w);
                                                   settle(serial);
                                                 }
                                               })}));
  }
  if (w->panel) {
    w->panel->stopAllActions();
    w->panel->runAction(
        pv::Sequence::create({pv::DelayTime::create(0), pv::EaseIn::create(pv::MoveTo::create(kCloseTime, to), 2),
                              pv::CallFunc::create([this, serial] {
                                if (Window* w = findSerial(serial)) {
                                  removePanel(*w);
                                  settle(serial);
                                }
                              })}));
  } else if (!w->extras.empty()) {
    // No panel means no slide to wait for, so the extras go at once while the dimmer may still be
    // fading.
    removePanel(*w);
  }
  // A window without nodes is gone at once.
  settle(serial);
  return true;
}

void WindowSet::removeNow(int id) {
  Window* w = find(id);
  if (!w) return;
  const unsigned serial = w->serial;
  w->closing = true;
  removeDimmer(*w);
  // Looked up again because dimmerGone may have erased the window.
  if ((w = findSerial(serial))) removePanel(*w);
  settle(serial);
}

bool WindowSet::isOpen(int id) const {
  const Window* w = find(id);
  return w && !w->closing;
}

bool WindowSet::isClosing(int id) const {
  const Window* w = find(id);
  return w && w->closing;
}

pv::Node* WindowSet::panel(int id) const {
  const Window* w = find(id);
  return w ? w->panel : nullptr;
}

// Includes the nodes of a closing window. The pointers carry no extra retain, so they are for
// immediate use.
std::vector<pv::Node*> WindowSet::heldNodes() const {
  std::vector<pv::Node*> out;
  for (const auto& w : windows_) {
    if (w->dimmer) out.push_back(w->dimmer);
    if (w->panel) out.push_back(w->panel);
    out.insert(out.end(), w->extras.begin(), w->extras.end());
  }
  return out;
}
