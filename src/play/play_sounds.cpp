/*
 * Plays the handle and button effects through one shared routine, at half the effect volume, and
 * stays silent once the scene is being left or while sound is off.
 */
#include "play/vesko_play.h"

#include "common/audio_manager.h"
#include "platform/log.h"

// The three sounds differ only in the effect's name.
void VeskoPlay::PlayHandleOrButton(const VeskoPlay& play, const char* caller, const char* effect) {
  // Leaving the scene is tested first and logged; switched-off sound returns without a log.
  if (play.ALREADY_POP_FLG == 1) {
    pv::Log("VeskoPlay::%s() the scene is being left: silent", caller);
    return;
  }
  if (play.sound_on_flg != 1) return;
  AudioManager::getInstance()->playSe(effect, false, play.SE_VOLUME * 0.5f);
}

void VeskoPlay::PlayAutoHandleSound() { PlayHandleOrButton(*this, "PlayAutoHandleSound", "magic04"); }

void VeskoPlay::PlayAutoHandleOFFSound() { PlayHandleOrButton(*this, "PlayAutoHandleOFFSound", "heal01"); }

void VeskoPlay::PlayBTNPushSound() { PlayHandleOrButton(*this, "PlayBTNPushSound", "butotn6"); }
