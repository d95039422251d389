#pragma once
// The engine's audio player for effects, and the holder of the one audio backend of the process.
#include <memory>
#include <string>

#include "platform/audio_backend.h"

namespace pv {

class AudioEngine {
 public:
  // Chooses the backend for the rest of the run (a RecordingAudioBackend until one is set).
  static void setBackend(std::unique_ptr<AudioBackend> backend);
  // The backend in use; never null.
  static AudioBackend& backend();

  // Plays an asset file once or looped at volume 0..1 (clamped). The name is a complete file name;
  // adding an extension is the caller's job. Returns the effect id, -1 when nothing starts (no such file,
  // a file that cannot be decoded, no free channel, no audio device).
  static int play2d(const std::string& file, bool loop = false, float volume = 1.0f);
  // Stops one effect started by play2d; -1 and ended ids are ignored.
  static void stop(int id);
  // Stops every effect.
  static void stopAll();

  // The existing file a sound (effect or music) name stands for, or empty; each name is looked up on
  // disk once for the asset root and data folder in use.
  static const std::string& soundPath(const std::string& file);
};

}  // namespace pv
