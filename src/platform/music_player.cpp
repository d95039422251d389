/*
 * Passes music requests to the audio backend and keeps the volume, which goes along with each new
 * play call.
 */
#include "platform/music_player.h"

#include <algorithm>

#include "platform/audio_engine.h"
#include "platform/files.h"
#include "platform/log.h"

namespace pv {

MusicPlayer& MusicPlayer::getInstance() {
  static MusicPlayer instance;
  return instance;
}

void MusicPlayer::playBackgroundMusic(const std::string& file, bool loop) {
  // An empty path means the file was not found.
  const std::string& path = AudioEngine::soundPath(file);
  if (path.empty()) {
    Log("MusicPlayer: no music file %s", file.c_str());
    AudioEngine::backend().stopMusic();
    return;
  }
  AudioEngine::backend().playMusic(file, path, loop, volume_);
}

void MusicPlayer::stopBackgroundMusic() { AudioEngine::backend().stopMusic(); }

void MusicPlayer::setBackgroundMusicVolume(float volume) {
  // Clamped before it is stored, so 1.5 is both kept and sent as 1.
  volume_ = std::clamp(volume, 0.0f, 1.0f);
  AudioEngine::backend().setMusicVolume(volume_);
}

}  // namespace pv
