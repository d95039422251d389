#pragma once
// The one shared sound-effect player: plays an effect by its sound name.
#include <string>

// The kind of sound whose file is sought.
enum AudioType { kAudioTypeMusic = 0, kAudioTypeEffect = 1 };

class AudioManager {
 public:
  // The shared player, made on first use.
  static AudioManager* getInstance();

  // Plays the named effect once or looped at a volume 0..1; the audio id, or -1 when nothing starts.
  int playSe(const std::string& name, bool loop, float volume);

  // The file to play for a name, or empty when a name with a "." does not exist.
  std::string getFileName(AudioType type, const std::string& name);

 private:
  AudioManager() = default;
};
