// File writers for the two sound formats the game reads.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace sg {

// Writes mono 16-bit PCM WAVE; false with a message when the file cannot be written.
bool WriteWav(const std::string& path, const std::vector<float>& mono, int rate, std::string* error);

// Encodes interleaved samples as Ogg Vorbis (VBR at the given quality, -0.1 to 1).
bool WriteOgg(const std::string& path, const std::vector<float>& interleaved, int channels, int rate, double quality,
              uint32_t serial, std::string* error);

}  // namespace sg
