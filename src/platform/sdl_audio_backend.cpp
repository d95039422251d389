/*
 * Plays one music track and a fixed number of effect channels through SDL_mixer. The constructor
 * opens the device and, if the mix is in floats, hooks a peak limiter onto the finished mix; open_
 * is set last, and without it the playing and stopping calls do nothing. Loaded effects stay
 * cached by path until destruction, while music is loaded anew for each play. Effects are known to
 * callers by increasing ids, which channelIds_ ties to channels.
 */
#include "platform/sdl_audio_backend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <unistd.h>

#include "platform/captured_output.h"
#include "platform/log.h"

namespace pv {
namespace {
// Adding a half rounds to the nearest step: with a maximum of 128, a volume of 0.7 gives 90.
int MixVolume(float volume) { return static_cast<int>(volume * MIX_MAX_VOLUME + 0.5f); }
}  // namespace

SdlAudioBackend::SdlAudioBackend() {
  // Without a device the sound libraries print a block of their own errors on standard error; the
  // player gets one line instead, the block goes to the log.
  std::string failure;
  RunWithOutputLogged(STDERR_FILENO, "Audio", [&] {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
      failure = SDL_GetError();
      return;
    }
    // Recorded apart from open_, so the destructor also shuts the subsystem down when opening the
    // device fails.
    sdlInit_ = true;
    Mix_Init(MIX_INIT_OGG);
    // Mixed in floats, so the sum may pass full scale until the limiter brings it back.
    if (Mix_OpenAudioDevice(MIX_DEFAULT_FREQUENCY, AUDIO_F32SYS, 2, 1024, nullptr,
                            SDL_AUDIO_ALLOW_FREQUENCY_CHANGE | SDL_AUDIO_ALLOW_CHANNELS_CHANGE) != 0)
      failure = Mix_GetError();
  });
  if (!failure.empty()) {
    LogWarning("plimvora: no sound device (%s); the game runs silently", failure.c_str());
    return;
  }
  int frequency = 0, channels = 0;
  Uint16 format = 0;
  // The device may settle on another rate or channel count than requested, so the limiter is built
  // from the actual values.
  if (Mix_QuerySpec(&frequency, &format, &channels) && format == AUDIO_F32SYS) {
    limiter_ = std::make_unique<PeakLimiter>(frequency, channels);
    channelsOut_ = channels;
    Mix_SetPostMix(
        [](void* self, Uint8* stream, int len) {
          auto* me = static_cast<SdlAudioBackend*>(self);
          // Converts bytes to frames: 8192 bytes of stereo floats are 2048 samples, or 1024
          // frames.
          me->limiter_->process(reinterpret_cast<float*>(stream),
                                static_cast<size_t>(len) / sizeof(float) / static_cast<size_t>(me->channelsOut_));
        },
        this);
  } else {
    Log("Audio: the mix is %d-channel format 0x%x; no limiter", channels, format);
  }
  Mix_AllocateChannels(kChannels);
  channelIds_.assign(kChannels, 0);
  open_ = true;
}

SdlAudioBackend::~SdlAudioBackend() {
  if (open_) {
    // Unhooked first, so the mixer no longer calls into this object while it is torn down.
    Mix_SetPostMix(nullptr, nullptr);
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
  // The old track ends even if the new one then fails to load.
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
      // Removes the empty slot that the lookup created, so a later call tries the file again and
      // the destructor meets no null chunk.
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
  // Overwrites the id of the sound that used this channel before, so a late stopEffect with that
  // old id can't cut off the new one.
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
