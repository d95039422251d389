#include "platform/audio_engine.h"

#include <algorithm>
#include <string>
#include <unordered_map>

#include "platform/files.h"
#include "platform/log.h"
#include "platform/recording_audio_backend.h"

namespace pv {
namespace {
std::unique_ptr<AudioBackend> g_backend;

// Where each sound name was found (empty: nowhere). Sounds play thousands of times an hour; their
// files do not come and go while the game runs, so each name is looked up on disk once for the roots
// it was looked up in.
struct SoundPaths {
  std::string assetRoot, writable;
  std::unordered_map<std::string, std::string> paths;
};
}  // namespace

const std::string& AudioEngine::soundPath(const std::string& file) {
  static SoundPaths cache;
  const FileUtils& files = FileUtils::getInstance();
  if (cache.assetRoot != files.getAssetRoot() || cache.writable != files.getWritablePath()) {
    cache.paths.clear();
    cache.assetRoot = files.getAssetRoot();
    cache.writable = files.getWritablePath();
  }
  auto it = cache.paths.find(file);
  if (it == cache.paths.end()) it = cache.paths.emplace(file, files.fullPathForFilename(file)).first;
  return it->second;
}

void AudioEngine::setBackend(std::unique_ptr<AudioBackend> backend) { g_backend = std::move(backend); }

AudioBackend& AudioEngine::backend() {
  if (!g_backend) g_backend = std::make_unique<RecordingAudioBackend>(false);
  return *g_backend;
}

int AudioEngine::play2d(const std::string& file, bool loop, float volume) {
  const std::string& path = soundPath(file);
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
