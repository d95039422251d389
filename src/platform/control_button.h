#pragma once
// A push button: a background (a nine-slice sprite, or any node whose content size can be set) and an
// optional title, with its own single-touch listener that swallows the touches it takes.
//
// Its content size is the background's size on screen in the button's space: the preferred size (the
// background's own units) times the background's scale. Its anchor is the centre. Every touch is
// hit-tested through the button's and all its parents' current transforms, so a button on a sliding or
// scaling panel answers where it is drawn. A disabled button, or one that is invisible or under an
// invisible ancestor, takes no touch.
//
// Events: TOUCH_DOWN when a touch begins on it; on each move DRAG_ENTER / DRAG_EXIT when the touch
// crosses its edge, then DRAG_INSIDE or DRAG_OUTSIDE; TOUCH_UP_INSIDE or TOUCH_UP_OUTSIDE at the end.
// With zoom on touch-down (the default) it grows by a tenth while the touch is on it.
#include <map>
#include <string>

#include "platform/control.h"

namespace pv {

class EventListenerTouchOneByOne;

class ControlButton : public Control {
 public:
  // Scale factor while pressed with zoom on touch-down.
  static constexpr float ZOOM_FACTOR = 1.1f;
  // Tag of the zoom action.
  static constexpr int ZOOM_ACTION_TAG = 0x0c0b7700;

  // A button on a background; null (logged) without one.
  static ControlButton* create(Node* background);
  // A button with a title node drawn over the background.
  static ControlButton* create(Node* title, Node* background);
  // A button with a text title: the label's setString shows the title of each state.
  template <typename L>
  requires requires(L* l, const std::string& s) { l->setString(s); }
  static ControlButton* create(L* label, Node* background) {
    ControlButton* b = create(static_cast<Node*>(label), background);
    if (b) {
      b->titleSetter_ = [label](const std::string& s) { label->setString(s); };
      b->needsLayout();
    }
    return b;
  }
  ~ControlButton() override;

  bool initWithBackground(Node* title, Node* background);

  // Size of the background in its own units (the nine-slice stretches to it).
  void setPreferredSize(const Size& size);
  const Size& getPreferredSize() const { return preferredSize_; }
  // Title of a state; a state without one shows the normal title.
  void setTitleForState(const std::string& title, State state);
  std::string getTitleForState(State state) const;
  // Grow while pressed (default on).
  void setZoomOnTouchDown(bool zoom) { zoomOnTouchDown_ = zoom; }
  bool getZoomOnTouchDown() const { return zoomOnTouchDown_; }

  Node* getBackground() const { return background_; }
  Node* getTitleNode() const { return title_; }
  // The button's own listener (tests).
  EventListenerTouchOneByOne* getTouchListener() const { return listener_; }

  // The button's opacity is that of its background and title.
  void setOpacity(uint8_t opacity) override;
  void setColor(const Color3B& color) override;
  void setEnabled(bool enabled) override;
  void setHighlighted(bool highlighted) override;

 protected:
  ControlButton() = default;
  void needsLayout() override;

 private:
  bool onTouchBegan(Touch* touch);
  void onTouchMoved(Touch* touch);
  void onTouchEnded(Touch* touch);
  void onTouchCancelled(Touch* touch);
  bool acceptsTouches() const;
  void zoom(bool in);

  Node* background_ = nullptr;
  Node* title_ = nullptr;
  std::function<void(const std::string&)> titleSetter_;
  std::map<State, std::string> titles_;
  std::string shownTitle_;
  Size preferredSize_;
  bool hasPreferredSize_ = false;
  bool zoomOnTouchDown_ = true;
  bool pushed_ = false;
  bool zoomed_ = false;
  float restScaleX_ = 1, restScaleY_ = 1;
  EventListenerTouchOneByOne* listener_ = nullptr;
};

}  // namespace pv
