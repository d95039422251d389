#pragma once
// The sliding notice of the title and the play scene: a framed one- or two-line text that waits off
// screen to the right, slides to the centre, stays, slides out to the left and removes itself.
// Every call makes its own frame; several may be on screen at once.
#include <functional>
#include <string>

namespace pv {
class Node;
}

class MessageTicker {
 public:
  // Tag and z-order of every ticker frame on its layer.
  static constexpr int kTag = 300100;
  // The frame picture, designed 750 x 160.
  static constexpr const char* kFramePicture = "MESSAGE_FRAME2.png";
  // Called with the frame when its slide ends; without one the frame removes itself.
  using EndCallback = std::function<void(pv::Node*)>;

  // Two lines at height y of the layer; the frame, or null (logged) when its picture is missing.
  static pv::Node* showTwoLines(pv::Node* layer, float delayIn, float stay, float y, const std::string& line1,
                                const std::string& line2, EndCallback onEnd = nullptr);
  // One line at height y.
  static pv::Node* showOneLine(pv::Node* layer, float delayIn, float stay, float y, const std::string& line,
                               EndCallback onEnd = nullptr);
  // Removes a frame with its texts; false when there is none.
  static bool remove(pv::Node* frame);
};
