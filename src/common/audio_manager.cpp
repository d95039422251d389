#include "common/audio_manager.h"

#include "platform/audio_engine.h"
#include "platform/log.h"

namespace {
// This platform has no extension candidates of its own: effects are .wav files.
const char* const kPlatformCandidates[] = {nullptr};
}  // namespace

AudioManager* AudioManager::getInstance() {
  static AudioManager* instance = new AudioManager();
  return instance;
}

int AudioManager::playSe(const std::string& name, bool loop, float volume) {
  std::string file = getFileName(kAudioTypeEffect, name);
  if (file.empty()) return -1;
  return pv::AudioEngine::play2d(file, loop, volume);
}

std::string AudioManager::getFileName(AudioType type, const std::string& name) {
  // Sounds are looked up once per name: the same few play thousands of times an hour.
  auto exists = [](const std::string& file) { return !pv::AudioEngine::soundPath(file).empty(); };
  if (name.find('.') != std::string::npos) {
    if (exists(name)) return name;
    // A missing file named with its extension is refused; the log still names it.
    pv::Log("AudioManager: no sound file %s", name.c_str());
    return std::string();
  }
  std::string extension = ".wav";
  for (const char* candidate : kPlatformCandidates) {
    if (candidate && exists(name + candidate)) {
      extension = candidate;
      break;
    }
  }
  if (exists(name + extension)) return name + extension;
  pv::Log("file not found %s.", name.c_str());
  return name;
}
