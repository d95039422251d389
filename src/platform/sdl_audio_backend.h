#pragma once
// The SDL mixer backend for windowed runs. When no audio device opens, it stays silent after one
// warning. The final mix goes through a limiter, so effects and music together never clip.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/audio_backend.h"
#include "platform/peak_limiter.h"

struct Mix_Chunk;
typedef struct _Mix_Music Mix_Music;

namespace pv {

class SdlAudioBackend : public AudioBackend {
 public:
  // Opens the audio device once for the process' lifetime of this backend.
  SdlAudioBackend();
  ~SdlAudioBackend() override;
  SdlAudioBackend(const SdlAudioBackend&) = delete;
  SdlAudioBackend& operator=(const SdlAudioBackend&) = delete;

  // False when no device could be opened (the game then runs silently).
  bool isOpen() const { return open_; }

  void playMusic(const std::string& name, const std::string& path, bool loop, float volume) override;
  void stopMusic() override;
  void setMusicVolume(float volume) override;
  int playEffect(const std::string& name, const std::string& path, bool loop, float volume) override;
  void stopEffect(int id) override;
  void stopAllEffects() override;

  // Number of effects that may sound at once.
  static constexpr int kChannels = 32;

 private:
  bool open_ = false;
  bool sdlInit_ = false;
  Mix_Music* music_ = nullptr;
  std::map<std::string, Mix_Chunk*> chunks_;
  // The effect id each channel last started; channels are reused, ids are not.
  std::vector<int> channelIds_;
  int nextId_ = 1;
  // Runs on the audio thread, on the final mix.
  std::unique_ptr<PeakLimiter> limiter_;
  int channelsOut_ = 2;
};

}  // namespace pv
