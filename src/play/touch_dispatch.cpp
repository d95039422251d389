// Not built yet: each operation logs its call and does nothing more.
#include "play/vesko_play.h"

#include "platform/log.h"

void VeskoPlay::initTouchSetting() {
  pv::Log("VeskoPlay::initTouchSetting() not built yet");
}

bool VeskoPlay::onTouchBegan(pv::Touch* touch, pv::Event* event) {
  pv::Log("VeskoPlay::onTouchBegan() not built yet");
  return true;
}

void VeskoPlay::onTouchMoved(pv::Touch* touch, pv::Event* event) {
  static bool logged = false;  // called every frame or tick: one line is enough
  if (!logged) pv::Log("VeskoPlay::onTouchMoved() not built yet");
  logged = true;
}

void VeskoPlay::onTouchEnded(pv::Touch* touch, pv::Event* event) {
  pv::Log("VeskoPlay::onTouchEnded() not built yet");
}

void VeskoPlay::update(float dt) {
  static bool logged = false;  // called every frame or tick: one line is enough
  if (!logged) pv::Log("VeskoPlay::update() not built yet");
  logged = true;
}
