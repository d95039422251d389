#pragma once
// An audio backend that plays nothing and keeps every call (tests) or only logs them (headless runs,
// which may last hours: a kept record would grow with every sound).
#include <string>
#include <vector>

#include "platform/audio_backend.h"

namespace pv {

// One call that reached the backend.
struct AudioCall {
  enum class Kind { PlayMusic, StopMusic, MusicVolume, PlayEffect, StopEffect, StopAllEffects };
  Kind kind;
  std::string file;  // as asked for; empty for stops and volumes
  bool loop = false;
  float volume = 0.0f;
  int id = -1;  // the effect id given or stopped
};

class RecordingAudioBackend : public AudioBackend {
 public:
  // logCalls: also write one engine-log line per call, so a headless run can be checked from its log.
  // keepCalls: keep the calls for calls().
  explicit RecordingAudioBackend(bool logCalls, bool keepCalls = true) : logCalls_(logCalls), keepCalls_(keepCalls) {}

  void playMusic(const std::string& name, const std::string& path, bool loop, float volume) override;
  void stopMusic() override;
  void setMusicVolume(float volume) override;
  int playEffect(const std::string& name, const std::string& path, bool loop, float volume) override;
  void stopEffect(int id) override;
  void stopAllEffects() override;

  // Every call so far, oldest first.
  const std::vector<AudioCall>& calls() const { return calls_; }
  void clear() { calls_.clear(); }
  // The music file playing, empty when none (a music played once counts as playing until stopped).
  const std::string& currentMusic() const { return music_; }

 private:
  void record(const AudioCall& call) {
    if (keepCalls_) calls_.push_back(call);
  }
  bool logCalls_;
  bool keepCalls_;
  std::vector<AudioCall> calls_;
  std::string music_;
  int nextId_ = 1;
};

}  // namespace pv
