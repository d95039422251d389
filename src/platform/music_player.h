#pragma once
// The engine's music player: one music file at a time, looped or once, with its own volume.
#include <string>

namespace pv {

class MusicPlayer {
 public:
  static MusicPlayer& getInstance();

  // Plays an asset music file by its full name (e.g. "bgm/song.ogg"); a file that does not exist
  // stops the old music, is logged and plays nothing.
  void playBackgroundMusic(const std::string& file, bool loop);
  // Stops the music.
  void stopBackgroundMusic();
  // Volume 0..1 (clamped), kept for later music too.
  void setBackgroundMusicVolume(float volume);
  float getBackgroundMusicVolume() const { return volume_; }

 private:
  float volume_ = 1.0f;
};

}  // namespace pv
