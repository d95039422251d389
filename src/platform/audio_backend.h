#pragma once
// What actually plays music and effects: the SDL mixer in a window, a recorder headless and in tests.
#include <string>

namespace pv {

class AudioBackend {
 public:
  virtual ~AudioBackend() = default;

  // Starts the music file (replacing any music playing), looped or once, at volume 0..1.
  // name is the file name as asked for, path the existing file it was found at.
  virtual void playMusic(const std::string& name, const std::string& path, bool loop, float volume) = 0;
  // Stops the music; nothing happens when none plays.
  virtual void stopMusic() = 0;
  // Changes the volume of the music playing.
  virtual void setMusicVolume(float volume) = 0;

  // Starts an effect once or looped at volume 0..1; its id, or -1 when nothing started.
  virtual int playEffect(const std::string& name, const std::string& path, bool loop, float volume) = 0;
  // Stops one effect; an id that has ended or was never given is ignored.
  virtual void stopEffect(int id) = 0;
  // Stops every effect.
  virtual void stopAllEffects() = 0;
};

}  // namespace pv
