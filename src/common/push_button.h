#pragma once
// The windows' push button: a control button on a nine-slice picture with up to four handlers
// (touch-up-inside, touch-down, drag-outside, drag-inside). As a rule touch-down dims it to 100 and the
// drags and touch-up bring it back to 255; each handler sets that itself, so a window can refuse.
#include <string>

#include "platform/control.h"
#include "platform/size.h"

namespace pv {
class ControlButton;
}

class PushButton {
 public:
  // The handlers of one button; an empty one is not registered.
  struct Handlers {
    pv::Control::Handler up, down, dragOut, dragIn;
  };
  // Opacity of the pressed look.
  static constexpr uint8_t kPressedOpacity = 100;

  // A button on a nine-slice of the picture scaled (sx, sy), stretched to `preferred` (the picture's
  // units); no zoom unless asked. Null (logged) when the picture is missing.
  static pv::ControlButton* create(const std::string& picture, float sx, float sy, const pv::Size& preferred,
                                   bool zoomOnTouchDown = false);
  // Registers the handlers that are set, naming `target` as their owner.
  static void connect(pv::ControlButton* button, pv::Ref* target, const Handlers& handlers);
  // A member function of a layer as a handler (null stays empty).
  template <typename T>
  static pv::Control::Handler bind(T* target, void (T::*method)(pv::Ref*, pv::Control::EventType)) {
    if (!method) return nullptr;
    return [target, method](pv::Ref* sender, pv::Control::EventType e) { (target->*method)(sender, e); };
  }
  // A handler that takes only the sender (the play layer's form).
  template <typename T>
  static pv::Control::Handler bind(T* target, void (T::*method)(pv::Ref*)) {
    if (!method) return nullptr;
    return [target, method](pv::Ref* sender, pv::Control::EventType) { (target->*method)(sender); };
  }
  // The pressed and the normal look of a sending button.
  static void pressLook(pv::Ref* sender);
  static void releaseLook(pv::Ref* sender);
};
