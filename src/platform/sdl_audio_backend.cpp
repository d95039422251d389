#include "platform/sdl_audio_backend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include "platform/log.h"

namespace pv {
namespace {
int MixVolume(float volume) { return static_cast<int>(volume * MIX_MAX_VOLUME + 0.5f); }
}  // namespace

SdlAudioBackend::SdlAudioBackend() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    Log("Audio: no audio device (%s); the game runs silently", SDL_GetError());
    return;
  }
  sdlInit_ = true;
  Mix_Init(MIX_INIT_OGG);
  if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
    Log("Audio: no audio device (%s); the game runs silently", Mix_GetError());
    return;
  }
  Mix_AllocateChannels(kChannels);
  channelIds_.assign(kChannels, 0);
  open_ = true;
}

SdlAudioBackend::~SdlAudioBackend() {
  if (open_) {
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    if (music_) Mix_FreeMusic(music_);
    for (auto& [path, chunk] : chunks_) Mix_FreeChunk(chunk);
    Mix_CloseAudio();
  }
  if (sdlInit_) {
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }
}

void SdlAudioBackend::playMusic(const std::string& name, const std::string& path, bool loop, float volume) {
  if (!open_) return;
  stopMusic();
  music_ = Mix_LoadMUS(path.c_str());
  if (!music_) {
    Log("Audio: cannot load music %s: %s", name.c_str(), Mix_GetError());
    return;
  }
  Mix_VolumeMusic(MixVolume(volume));
  if (Mix_PlayMusic(music_, loop ? -1 : 1) != 0) Log("Audio: cannot play music %s: %s", name.c_str(), Mix_GetError());
}

void SdlAudioBackend::stopMusic() {
  if (!open_ || !music_) return;
  Mix_HaltMusic();
  Mix_FreeMusic(music_);
  music_ = nullptr;
}

void SdlAudioBackend::setMusicVolume(float volume) {
  if (open_) Mix_VolumeMusic(MixVolume(volume));
}

int SdlAudioBackend::playEffect(const std::string& name, const std::string& path, bool loop, float volume) {
  if (!open_) return -1;
  Mix_Chunk*& chunk = chunks_[path];
  if (!chunk) {
    chunk = Mix_LoadWAV(path.c_str());
    if (!chunk) {
      Log("Audio: cannot load effect %s: %s", name.c_str(), Mix_GetError());
      chunks_.erase(path);
      return -1;
    }
  }
  // Pick the channel first so its volume is set before the first sample plays.
  int channel = Mix_GroupAvailable(-1);
  if (channel < 0) {
    Log("Audio: no free channel for %s", name.c_str());
    return -1;
  }
  Mix_Volume(channel, MixVolume(volume));
  if (Mix_PlayChannel(channel, chunk, loop ? -1 : 0) < 0) {
    Log("Audio: cannot play effect %s: %s", name.c_str(), Mix_GetError());
    return -1;
  }
  int id = nextId_++;
  channelIds_[channel] = id;
  return id;
}

void SdlAudioBackend::stopEffect(int id) {
  if (!open_) return;
  for (int ch = 0; ch < kChannels; ++ch) {
    if (channelIds_[ch] == id) {
      if (Mix_Playing(ch)) Mix_HaltChannel(ch);
      channelIds_[ch] = 0;
      return;
    }
  }
}

void SdlAudioBackend::stopAllEffects() {
  if (open_) Mix_HaltChannel(-1);
}

}  // namespace pv
