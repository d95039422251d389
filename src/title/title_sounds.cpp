// The title's effects and music; effects follow the effect level, the music the music level.
#include "common/audio_manager.h"
#include "platform/log.h"
#include "platform/music_player.h"
#include "title/vesko_top.h"

// Logs before the check, so a press shows up in the log even with effects off. The flag follows
// the effect level: SET_AUDIO_REAL_DATA clears it at level 0.
void Vesko_Top::PlayBTNPushSound() {
  pv::Log("Vesko_Top::PlayBTNPushSound() %1.3f", SE_VOLUME * 0.5f);
  if (sound_on_flg != 1) return;
  AudioManager::getInstance()->playSe("butotn6", false, SE_VOLUME * 0.5f);
}

void Vesko_Top::PlayArigatouSound() {
  if (sound_on_flg != 1) return;
  AudioManager::getInstance()->playSe("arigatougozaimasu_06", false, SE_VOLUME);
}

void Vesko_Top::PlayOnegaiSound() {
  if (sound_on_flg != 1) return;
  AudioManager::getInstance()->playSe("onegaishimasu_01", false, SE_VOLUME);
}

void Vesko_Top::PlayLockSound() {
  if (sound_on_flg != 1) return;
  AudioManager::getInstance()->playSe("enter8", false, SE_VOLUME);
}

void Vesko_Top::PlayThunderSound() {
  if (sound_on_flg != 1) return;
  AudioManager::getInstance()->playSe("magic-electron1", false, SE_VOLUME * 0.7f);
}

void Vesko_Top::PlayShakinSound() {
  if (sound_on_flg != 1) return;
  AudioManager::getInstance()->playSe("magic-ice3", false, SE_VOLUME * 0.7f);
}

// Starts the looping title music unless the music level is 0. The volume is set before playback,
// so the first notes already have the chosen level.
void Vesko_Top::PlayBGM_MJ_Sound() {
  if (bgm_on_flg != 1) {
    pv::Log("Vesko_Top::PlayBGM_MJ_Sound() music is off");
    return;
  }
  pv::MusicPlayer::getInstance().setBackgroundMusicVolume(BGM_VOLUME);
  pv::MusicPlayer::getInstance().playBackgroundMusic(kTitleMusic, true);
}

// Does not look at bgm_on_flg, so music that is already playing can be stopped after the flag has
// been cleared.
void Vesko_Top::StopBGM_MJ_Sound() { pv::MusicPlayer::getInstance().stopBackgroundMusic(); }
