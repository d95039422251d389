/*
 * Switches the play scene's touch input through one flag and shows ticker messages of one or two
 * lines. EnableDisplay and DisableDisplay write the flag directly, while RestoreTouch sets it only
 * under conditions. A message goes to MessageTicker with a callback that hands its frame to the
 * matching DEL method, which removes it and logs whether there was one.
 */
#include "play/vesko_play.h"

#include "common/message_ticker.h"
#include "platform/log.h"

void VeskoPlay::EnableDisplay() { TOUCHI_ENABLE_FLG = 1; }

void VeskoPlay::DisableDisplay() { TOUCHI_ENABLE_FLG = 0; }

// Leaves the switch as it is while ALREADY_POP_FLG is set or WINDOWS is busy, so a caller can't
// unlock the scene too early. It never turns touch off.
void VeskoPlay::RestoreTouch() {
  if (ALREADY_POP_FLG == 0 && !WINDOWS.busy()) EnableDisplay();
}

void VeskoPlay::DSP_TERMINAL_MESSAGE_W(float delayIn, float stay, float y, const std::string& line1,
                                       const std::string& line2) {
  pv::Log("VeskoPlay::DSP_TERMINAL_MESSAGE_W() ============== %s / %s", line1.c_str(), line2.c_str());
  MessageTicker::showTwoLines(this, delayIn, stay, y, line1, line2,
                              [this](pv::Node* frame) { DEL_TERMINAL_MESSAGE_W(frame); });
}

void VeskoPlay::DSP_TERMINAL_MESSAGE_S(float delayIn, float stay, float y, const std::string& line) {
  pv::Log("VeskoPlay::DSP_TERMINAL_MESSAGE_S() ==============");
  pv::Log("VeskoPlay::DSP_TERMINAL_MESSAGE_S(%.1f, %.1f, %.0f) %s", delayIn, stay, y, line.c_str());
  MessageTicker::showOneLine(this, delayIn, stay, y, line, [this](pv::Node* frame) { DEL_TERMINAL_MESSAGE_S(frame); });
}

void VeskoPlay::DEL_TERMINAL_MESSAGE_W(pv::Node* frame) {
  if (MessageTicker::remove(frame))
    pv::Log("VeskoPlay::DEL_TERMINAL_MESSAGE_W() removed");
  else
    pv::Log("VeskoPlay::DEL_TERMINAL_MESSAGE_W() no frame");
}

void VeskoPlay::DEL_TERMINAL_MESSAGE_S(pv::Node* frame) {
  if (MessageTicker::remove(frame))
    pv::Log("VeskoPlay::DEL_TERMINAL_MESSAGE_S() removed");
  else
    pv::Log("VeskoPlay::DEL_TERMINAL_MESSAGE_S() no frame");
}
