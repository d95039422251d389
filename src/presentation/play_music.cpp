// Music and the spin's sound effects of the play scene.
#include "play/vesko_play.h"

#include "common/audio_manager.h"
#include "common/mode_rules.h"
#include "common/stored_keys.h"
#include "platform/log.h"
#include "platform/music_player.h"
#include "platform/random.h"
#include "platform/store.h"

namespace {

// Picks and starts the play scene's looping music through the music player and its one-shot
// effects through AudioManager. The starters do nothing once ALREADY_POP_FLG is 1; after that the
// music depends on bgm_on_flg and the effects, apart from the opening call, on sound_on_flg. A
// collection push, PUSH_ZUKAN_GO_NOW_FLG, also keeps most music from starting. The bonus and
// freeze starters first settle on a song number, hand it to SAVE_SONG_OPEN_FLG, and write it to
// the store with the bonus flag. BONUS_BGM_RESTART plays such a number again without a new draw.
constexpr const char* kReelMusic = "BGM096-100811-teamwokimeyou-mp3.ogg";
constexpr const char* kLongReachMusic = "ME027-110124-clear07-wav.ogg";
constexpr const char* kOpeningCall = "ME036-141031-titlecall02-wav";
constexpr const char* kGameEndMusic = "nc52654_64kbps.ogg";
constexpr const char* kGameEndMusicLate = "2042_48kbps.ogg";
constexpr const char* kFanfare1 = "8bit-ME_Victory01.ogg";
constexpr const char* kFanfare2 = "8bit-ME_Victory02.ogg";
constexpr const char* kBonusEndMusic = "ME002-090129-clear02-wav.ogg";

// The volume goes in before playback, so the track does not begin at a level left over from an
// earlier one. The `true` asks for looping, so a jingle that must play once has to call the player
// directly.
void PlayLooped(float volume, const char* file) {
  pv::MusicPlayer::getInstance().setBackgroundMusicVolume(volume);
  pv::MusicPlayer::getInstance().playBackgroundMusic(file, true);
}

}  // namespace

void VeskoPlay::BGM_STOP() { pv::MusicPlayer::getInstance().stopBackgroundMusic(); }

// Leaving the scene returns without a log line, a collection push returns with one. With music off
// nothing is called at all, so a track that is already playing is left alone.
void VeskoPlay::REEL_BGM_START() {
  if (ALREADY_POP_FLG == 1) return;
  if (PUSH_ZUKAN_GO_NOW_FLG == 1) {
    pv::Log("VeskoPlay::REEL_BGM_START() the collection is pushed: no music");
    return;
  }
  if (bgm_on_flg == 1) PlayLooped(BGM_VOLUME, kReelMusic);
}

// The elapsed time is ignored. This stops whatever background track is current, not just the long
// reach one.
void VeskoPlay::BGM_LONGREACH_STOP(float dt) { BGM_STOP(); }

void VeskoPlay::BGM_LONGREACH_START(float dt) {
  if (ALREADY_POP_FLG == 1 || PUSH_ZUKAN_GO_NOW_FLG == 1) {
    pv::Log("VeskoPlay::BGM_LONGREACH_START() leaving or collection pushed: no music");
    return;
  }
  if (bgm_on_flg == 1) PlayLooped(BGM_VOLUME, kLongReachMusic);
}

// The opening call obeys the music switch and not sound_on_flg: it is heard with effects off and
// silent with music off.
void VeskoPlay::GAME_OPENING_BGM() {
  if (ALREADY_POP_FLG == 1 || bgm_on_flg != 1) return;
  // An effect, at the music's volume.
  AudioManager::getInstance()->playSe(kOpeningCall, false, BGM_VOLUME);
}

// Picks the bonus song by the mode's rules, opens it, plays it and records it. Picking and opening
// come before the music switch is checked, so a player with music off still gets the song opened.
void VeskoPlay::BONUS_BGM_START_REAL(float dt) {
  if (ALREADY_POP_FLG == 1) {
    pv::Log("VeskoPlay::BONUS_BGM_START_REAL() the scene is being left");
    return;
  }
  NOW_ON_BONUS_FLG = 1;
  const ModeRules& rules = RulesOf(DIN_GAME_MODE);
  int song = rules.songFirst;
  switch (rules.songPick) {
    case BonusSongPick::kOpenedSongs: song = SELECT_OPEN_SONG_RANDOM_NO(); break;
    // With no song open yet the pick stays at songFirst. As soon as one is open, the draw covers
    // the mode's whole range, not just the opened songs.
    case BonusSongPick::kRangeOnceOneIsOpen:
      if (SONG_OPEN_NUM <= 0) break;
      [[fallthrough]];
    case BonusSongPick::kRange:
      // The count check avoids a remainder by zero, and the unsigned cast keeps the result from
      // going negative. With songFirst 4, songCount 3 and a draw of 10, 10 % 3 is 1 and the song
      // is 5.
      if (rules.songCount > 0) song += static_cast<int>(pv::Random32() % static_cast<uint32_t>(rules.songCount));
      break;
  }
  // A negative number from the rules or from SELECT_OPEN_SONG_RANDOM_NO becomes song 0 before it
  // is opened, looked up or stored.
  if (song < 0) song = 0;
  SAVE_SONG_OPEN_FLG(song);
  if (bgm_on_flg != 1) return;
  if (PUSH_ZUKAN_GO_NOW_FLG != 1 && CONTENT_DATA) PlayLooped(BGM_VOLUME, CONTENT_DATA->GET_File_NAME_CD_SONG_MP3(song));
  // Reached even when the collection push kept the track from starting, so the chosen song is
  // still recorded. Both keys are written before the one flush.
  StoredKeys::writeInt(store(), StoreKey::NOW_ON_BONUS_FLG, 1);
  StoredKeys::writeInt(store(), StoreKey::PLAYING_BGM_NO, song);
  store().flush();
  pv::Log("VeskoPlay::BONUS_BGM_START_REAL() song %d", song);
}

void VeskoPlay::BONUS_BGM_RESTART(int song) {
  if (ALREADY_POP_FLG == 1) {
    pv::Log("VeskoPlay::BONUS_BGM_RESTART() the scene is being left");
    return;
  }
  // The number comes from the store: one outside the song table restarts nothing.
  const int songs = CONTENT_DATA ? CONTENT_DATA->GET_SONG_NUM() : 0;
  // Without CONTENT_DATA the count is 0, so every number is turned away here and the unchecked use
  // of CONTENT_DATA further down cannot meet a null. With 20 songs, 0 to 19 pass.
  if (song < 0 || song >= songs) {
    pv::Log("VeskoPlay::BONUS_BGM_RESTART(%d) no such song among %d: no restart", song, songs);
    return;
  }
  NOW_ON_BONUS_FLG = 1;
  if (bgm_on_flg != 1) return;
  PlayLooped(BGM_VOLUME, CONTENT_DATA->GET_File_NAME_CD_SONG_MP3(song));
  StoredKeys::writeInt(store(), StoreKey::NOW_ON_BONUS_FLG, 1);
  StoredKeys::writeInt(store(), StoreKey::PLAYING_BGM_NO, song);
  store().flush();
}

// Unlike BONUS_BGM_START_REAL, this leaves NOW_ON_BONUS_FLG as it is, and with music off it opens
// and records nothing.
void VeskoPlay::PlayFreezeInaSound(float dt) {
  if (ALREADY_POP_FLG == 1) {
    pv::Log("VeskoPlay::PlayFreezeInaSound() the scene is being left");
    return;
  }
  if (bgm_on_flg != 1) return;
  pv::MusicPlayer::getInstance().setBackgroundMusicVolume(BGM_VOLUME);
  // The freeze songs open up with the suits' modes.
  int song = 13;
  // The first lock that equals 1 decides how far the draw reaches: mode 1 locked gives 13 alone,
  // mode 2 gives 13 or 14, mode 3 gives 13 to 15, and with none locked it is 13 to 16.
  if (MODE_1_PIN_LOCK == 1)
    song = 13;
  else if (MODE_2_MAN_LOCK == 1)
    song = 13 + static_cast<int>(pv::Random32() & 1u);
  else if (MODE_3_SOU_LOCK == 1)
    song = 13 + static_cast<int>(pv::Random32() % 3u);
  else
    song = 13 + static_cast<int>(pv::Random32() & 3u);
  SAVE_SONG_OPEN_FLG(song);
  if (PUSH_ZUKAN_GO_NOW_FLG != 1 && CONTENT_DATA)
    pv::MusicPlayer::getInstance().playBackgroundMusic(CONTENT_DATA->GET_File_NAME_CD_SONG_MP3(song), true);
  // Writes the flag's current value instead of a fixed 1, because this method does not itself
  // begin a bonus.
  StoredKeys::writeInt(store(), StoreKey::NOW_ON_BONUS_FLG, NOW_ON_BONUS_FLG);
  StoredKeys::writeInt(store(), StoreKey::PLAYING_BGM_NO, song);
  store().flush();
}

void VeskoPlay::GAME_END_BGM_START(float dt) {
  if (PUSH_ZUKAN_GO_NOW_FLG == 1 || ALREADY_POP_FLG == 1) return;
  if (bgm_on_flg != 1) return;
  const int lateAfter = RulesOf(DIN_GAME_MODE).lateEndMusicAfter;
  // A limit of 0 or less switches the late track off. The comparison is strict: with a limit of
  // 100, a TIME_STAMP of 100 still gets the normal track and 101 gets the late one.
  const bool late = lateAfter > 0 && TIME_STAMP > lateAfter;
  PlayLooped(BGM_VOLUME, late ? kGameEndMusicLate : kGameEndMusic);
}

void VeskoPlay::PlayPochiBTNSound() {
  if (ALREADY_POP_FLG == 1) {
    pv::Log("VeskoPlay::PlayPochiBTNSound() the scene is being left");
    return;
  }
  if (sound_on_flg == 1) AudioManager::getInstance()->playSe("button26", false, SE_VOLUME);
}

void VeskoPlay::PlayReelStopSound() {
  if (ALREADY_POP_FLG == 1) {
    pv::Log("VeskoPlay::PlayReelStopSound() the scene is being left");
    return;
  }
  if (sound_on_flg == 1) AudioManager::getInstance()->playSe("button35", false, SE_VOLUME);
}

void VeskoPlay::PlaySHAKINNSound() {
  static const char* const kSounds[5] = {"qigong1", "union2", "union3", "hassin", "union1"};
  // Drawn before the guards, so the random sequence moves on by one even when no sound is played.
  const uint32_t r = pv::Random32();
  if (ALREADY_POP_FLG == 1 || sound_on_flg != 1) return;
  AudioManager::getInstance()->playSe(kSounds[r % 5u], false, SE_VOLUME);
}

// Numbers 0 to 3 pick from the table. Anything else, such as 4 or -1, is accepted too and plays
// se_title_metal_05.
void VeskoPlay::PlayKYUINSoundNo(int n) {
  static const char* const kSounds[4] = {"se_title_impact_10", "se_title_metal_03", "se_title_metal_04", "nc107741"};
  if (ALREADY_POP_FLG == 1) return;
  if (sound_on_flg != 1) return;
  AudioManager::getInstance()->playSe(n >= 0 && n < 4 ? kSounds[n] : "se_title_metal_05", false, SE_VOLUME);
}

// The music starts of the bonus share their guards: leaving, the collection push, music off.
bool VeskoPlay::MayStartMusic(const VeskoPlay& p, const char* what) {
  if (p.ALREADY_POP_FLG == 1) return false;
  if (p.PUSH_ZUKAN_GO_NOW_FLG == 1) {
    pv::Log("VeskoPlay::%s() the collection is pushed: no music", what);
    return false;
  }
  return p.bgm_on_flg == 1;
}

void VeskoPlay::FANFARE_1_SE_START(float dt) {
  if (MayStartMusic(*this, "FANFARE_1_SE_START")) PlayLooped(BGM_VOLUME, kFanfare1);
}

void VeskoPlay::FANFARE_2_SE_START(float dt) {
  if (MayStartMusic(*this, "FANFARE_2_SE_START")) PlayLooped(BGM_VOLUME, kFanfare2);
}

void VeskoPlay::BONUS_END_BGM_START() {
  if (!MayStartMusic(*this, "BONUS_END_BGM_START")) return;
  // Calls the player directly because PlayLooped would repeat the jingle; the `false` lets it play
  // once.
  pv::MusicPlayer::getInstance().setBackgroundMusicVolume(BGM_VOLUME);
  pv::MusicPlayer::getInstance().playBackgroundMusic(kBonusEndMusic, false);
}

// Effects at the effect volume: silent once the scene is being left or with sounds off.
void VeskoPlay::PlayEffect(const VeskoPlay& p, const char* name, const char* what) {
  // Logged ahead of the guards, so a call that stays silent still shows up. `what` is the calling
  // method's name, `name` the sound.
  pv::Log("VeskoPlay::%s()", what);
  if (p.ALREADY_POP_FLG == 1) {
    pv::Log("VeskoPlay::%s() the scene is being left", what);
    return;
  }
  if (p.sound_on_flg == 1) AudioManager::getInstance()->playSe(name, false, p.SE_VOLUME);
}

void VeskoPlay::PlayCatchCapsuleSound() { PlayEffect(*this, "Motion-Swish02-1", "PlayCatchCapsuleSound"); }
void VeskoPlay::PlayJumpCapsuleSound() { PlayEffect(*this, "Motion-Pop26-1", "PlayJumpCapsuleSound"); }
void VeskoPlay::PlayCAPSULESound() { PlayEffect(*this, "nc79063", "PlayCAPSULESound"); }
void VeskoPlay::PlayANIMAL_INSound() { PlayEffect(*this, "decision20", "PlayANIMAL_INSound"); }
void VeskoPlay::PlayOPENMODESound() { PlayEffect(*this, "Shortbridge02-2", "PlayOPENMODESound"); }
void VeskoPlay::PlayOnegaiSound() { PlayEffect(*this, "onegaishimasu_01", "PlayOnegaiSound"); }
void VeskoPlay::PlayArigatouSound() { PlayEffect(*this, "arigatougozaimasu_06", "PlayArigatouSound"); }
