#pragma once
// The frame every window of the title and the play scene is built in: a full-window dimmer, a panel
// laid out in a 640 x 768 design space that slides in, and a decorative frame on the panel. Contents
// go on the panel in its design units; only the panel is scaled. The scene's WindowSet holds what a
// window put up and closes it (window_set.h). Each window keeps its own tags, flags and entry and
// exit points.
#include <cstdint>
#include <string>

#include "platform/size.h"
#include "platform/vec2.h"

namespace pv {
class Node;
class Sprite;
}  // namespace pv

class PopupWindow {
 public:
  // The panel's design space.
  static constexpr float kDesignW = 640;
  static constexpr float kDesignH = 768;
  static constexpr const char* kPanelPicture = "START_PANEL_NO_PIC.png";
  static constexpr const char* kFramePicture = "START_PANEL_FRAME.png";
  // Dimmer opacity of every window but the play scene's review request.
  static constexpr uint8_t kDimmerOpacity = 162;
  // Frame opacity of every window but the title's start window.
  static constexpr uint8_t kFrameOpacity = 110;
  // The closing triangle at the foot of a panel: picture (with the language type), scale 1, touch
  // size and centre in design units.
  static constexpr const char* kCloseTrianglePicture = "SANKAKU_CLOSE_%02d.png";
  static pv::Size closeTriangleSize() { return pv::Size(140, 124); }
  static pv::Vec2 closeTrianglePosition() { return pv::Vec2(320, 0.025f * 768); }

  // The panel's scale: by the height when the window is wider than 640:768, else by the width.
  static float panelScale(const pv::Size& win);
  // The full-window dimmer, colour (0, 0, 100), shown at once; added with the tag as z-order.
  static pv::Sprite* addDimmer(pv::Node* layer, int tag, uint8_t opacity);
  // The panel picture at `from`, scaled, with the frame as its child 0; added with the tag as z-order.
  // A missing picture gives a plain panel of the design size, so the window still works.
  static pv::Sprite* addPanel(pv::Node* layer, const std::string& picture, int tag, float scale, const pv::Vec2& from,
                              uint8_t frameOpacity);
  // Slides the panel to `to`: a zero delay, then 0.2 s with ease-in rate 2.
  static void slideIn(pv::Node* panel, const pv::Vec2& to);
  // The centre of the window.
  static pv::Vec2 centre(const pv::Size& win) { return pv::Vec2(win.width / 2, win.height / 2); }
  // Below the window, where most windows enter from and leave to.
  static pv::Vec2 below(const pv::Size& win) { return pv::Vec2(win.width / 2, -win.height / 2); }
};
