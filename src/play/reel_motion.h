#pragma once
// Speed settings of the three reels for one spin, by mode and kind of spin.
#include "play/reel_steps.h"

// The three reels' step tables and the wait after the centre reel's end on a miss.
struct ReelMotion {
  ReelSteps LFT;            // left reel
  ReelSteps CTR;            // centre reel
  ReelSteps RIG;            // right reel
  float REEL_END_WAIT = 0;  // seconds from the centre reel's end to the end of a missed spin

  // Plain miss: all three reels take the same mirrored table of the mode.
  void REEL_SETTING_NORMAL_SHORT(int mode);
  // Hit, stop-hit or reach: the centre reel decelerates long; takes one random draw for its last step.
  void REEL_SETTING_CENTER_LONG(int mode);
  // A reel by index 0 left, 1 centre, 2 right (anything else gives the left).
  ReelSteps& Reel(int reel);
};
