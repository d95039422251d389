#include "platform/audio_engine.h"

#include <algorithm>

#include "platform/files.h"
#include "platform/log.h"
#include "platform/recording_audio_backend.h"

namespace pv {
namespace {
std::unique_ptr<AudioBackend> g_backend;
}

void AudioEngine::setBackend(std::unique_ptr<AudioBackend> backend) { g_backend = std::move(backend); }

AudioBackend& AudioEngine::backend() {
  if (!g_backend) g_backend = std::make_unique<RecordingAudioBackend>(false);
  return *g_backend;
}

int AudioEngine::play2d(const std::string& file, bool loop, float volume) {
  std::string path = FileUtils::getInstance().fullPathForFilename(file);
  if (path.empty()) {
    Log("AudioEngine: no sound file %s", file.c_str());
    return -1;
  }
  return backend().playEffect(file, path, loop, std::clamp(volume, 0.0f, 1.0f));
}

void AudioEngine::stop(int id) {
  if (id >= 0) backend().stopEffect(id);
}

void AudioEngine::stopAll() { backend().stopAllEffects(); }

}  // namespace pv
