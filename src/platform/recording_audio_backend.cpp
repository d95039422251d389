/*
 * Produces no sound: a call becomes an AudioCall and, with logging on, one log line. The state
 * carried between calls is the name of the current music and the next effect id.
 */
#include "platform/recording_audio_backend.h"

#include "platform/log.h"

namespace pv {

void RecordingAudioBackend::playMusic(const std::string& name, const std::string& path, bool loop, float volume) {
  record({AudioCall::Kind::PlayMusic, name, loop, volume, -1});
  music_ = name;
  if (logCalls_) Log("Audio: music started %s loop %d volume %.2f", name.c_str(), loop ? 1 : 0, volume);
}

void RecordingAudioBackend::stopMusic() {
  record({AudioCall::Kind::StopMusic, "", false, 0.0f, -1});
  // Logged before the name is cleared, since the line reports which music was stopped.
  if (logCalls_) Log("Audio: music stopped %s", music_.empty() ? "(none)" : music_.c_str());
  music_.clear();
}

void RecordingAudioBackend::setMusicVolume(float volume) {
  record({AudioCall::Kind::MusicVolume, "", false, volume, -1});
  if (logCalls_) Log("Audio: music volume %.2f", volume);
}

int RecordingAudioBackend::playEffect(const std::string& name, const std::string& path, bool loop, float volume) {
  // Ids count up from 1 and are not reused: playing one name twice gives 1, then 2. Emptying the
  // record with clear() does not restart them.
  int id = nextId_++;
  record({AudioCall::Kind::PlayEffect, name, loop, volume, id});
  if (logCalls_) Log("Audio: effect %d started %s loop %d volume %.2f", id, name.c_str(), loop ? 1 : 0, volume);
  return id;
}

void RecordingAudioBackend::stopEffect(int id) {
  record({AudioCall::Kind::StopEffect, "", false, 0.0f, id});
  if (logCalls_) Log("Audio: effect %d stopped", id);
}

void RecordingAudioBackend::stopAllEffects() {
  record({AudioCall::Kind::StopAllEffects, "", false, 0.0f, -1});
  if (logCalls_) Log("Audio: all effects stopped");
}

}  // namespace pv
