#pragma once
// The frame every window of the title and the play scene is built in: a full-window dimmer, a panel
// laid out in a 640 x 768 design space that slides in, a decorative frame on the panel, and the
// animated close that removes both. Contents go on the panel in its design units; only the panel is
// scaled. Each window keeps its own tags, flags and entry and exit points.
#include <cstdint>
#include <functional>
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

  // The panel's scale: by the height when the window is wider than 640:768, else by the width.
  static float panelScale(const pv::Size& win);
  // The full-window dimmer, colour (0, 0, 100), shown at once; added with the tag as z-order.
  static pv::Sprite* addDimmer(pv::Node* layer, int tag, uint8_t opacity);
  // The panel picture at `from`, scaled, with the frame as its child 0; added with the tag as z-order.
  // A missing picture gives a plain panel of the design size, so the window still works.
  static pv::Sprite* addPanel(pv::Node* layer, const std::string& picture, int tag, float scale,
                              const pv::Vec2& from, uint8_t frameOpacity);
  // Slides the panel to `to`: a zero delay, then 0.2 s with ease-in rate 2.
  static void slideIn(pv::Node* panel, const pv::Vec2& to);
  // The animated close: the dimmer fades out in 0.3 s, then `dimmerGone`; the panel slides to `to` in
  // 0.3 s (ease-in rate 2), then `panelGone`. A missing node skips its half.
  static void close(pv::Node* layer, int dimmerTag, int panelTag, const pv::Vec2& to,
                    std::function<void()> dimmerGone, std::function<void()> panelGone);
  // The centre of the window.
  static pv::Vec2 centre(const pv::Size& win) { return pv::Vec2(win.width / 2, win.height / 2); }
  // Below the window, where most windows enter from and leave to.
  static pv::Vec2 below(const pv::Size& win) { return pv::Vec2(win.width / 2, -win.height / 2); }
};
