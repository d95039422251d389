#pragma once
// Keys the game can see. Escape and Backspace both arrive as BACK (the phone's back key).
namespace pv {

enum class KeyCode {
  NONE,
  BACK,
  ENTER,
  SPACE,
  F11,
  OTHER,
};

}  // namespace pv
