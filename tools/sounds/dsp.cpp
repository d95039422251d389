/*
 * Looks up wave and note names, and gives a finished sound its final level and soft edges. The
 * parsers accept a whole name or nothing and write their result only on success, while Finish
 * changes its buffer in place.
 */
#include "dsp.h"

#include <algorithm>

namespace sg {

namespace {
constexpr double kLoudestRms = 0.25;  // about -12 dBFS
}  // namespace

bool ParseWave(const std::string& s, Wave* out) {
  static const struct {
    const char* name;
    Wave wave;
  } kWaves[] = {{"sine", Wave::kSine}, {"square", Wave::kSquare}, {"pulse", Wave::kPulse}, {"saw", Wave::kSaw},
                {"tri", Wave::kTri},   {"bell", Wave::kBell},     {"organ", Wave::kOrgan}};
  for (const auto& w : kWaves) {
    if (s == w.name) {
      *out = w.wave;
      return true;
    }
  }
  return false;
}

bool ParsePitchClass(const std::string& s, int* pc) {
  static const int kBase[] = {9, 11, 0, 2, 4, 5, 7};  // A..G
  if (s.empty() || s[0] < 'A' || s[0] > 'G') return false;
  int v = kBase[s[0] - 'A'];
  size_t i = 1;
  if (i < s.size() && (s[i] == '#' || s[i] == 'b')) {
    // This may leave the octave: Cb gives -1 and B# gives 12, which the wrap below turns into 11
    // and 0.
    v += s[i] == '#' ? 1 : -1;
    ++i;
  }
  if (i != s.size()) return false;
  *pc = (v + 12) % 12;
  return true;
}

bool ParseNote(const std::string& s, int* midi) {
  static const int kBase[] = {9, 11, 0, 2, 4, 5, 7};  // A..G
  if (s.size() < 2 || s[0] < 'A' || s[0] > 'G') return false;
  int v = kBase[s[0] - 'A'];
  size_t i = 1;
  if (s[i] == '#' || s[i] == 'b') v += s[i++] == '#' ? 1 : -1;
  if (i >= s.size()) return false;
  int octave = 0;
  for (; i < s.size(); ++i) {
    if (s[i] < '0' || s[i] > '9') return false;
    octave = octave * 10 + (s[i] - '0');
  }
  // Accidentals may cross the octave line: Cb5 is B4.
  *midi = 12 * (octave + 1) + v;
  return true;
}

void Finish(std::vector<float>& samples, double peak, int fadeSamples) {
  double maxAbs = 0.0, sum = 0.0;
  for (float v : samples) {
    maxAbs = std::max(maxAbs, static_cast<double>(std::fabs(v)));
    sum += static_cast<double>(v) * v;
  }
  if (maxAbs > 0.0) {
    // Dense sounds (buzzes, long noise) are held to a loudness ceiling, so no effect shouts over the rest.
    double rms = std::sqrt(sum / samples.size());
    // The smaller gain wins. With peak 0.8, a full-scale square wave has an rms of 1 and gets
    // min(0.8, 0.25) = 0.25, while a short click with a low rms is scaled by its peak.
    float gain = static_cast<float>(std::min(peak / maxAbs, kLoudestRms / rms));
    for (float& v : samples) v *= gain;
  }
  int n = static_cast<int>(samples.size());
  // At most half the length, so the two ramps never overlap. An empty buffer gives 0 and skips the
  // loop with its division.
  int fade = std::min(fadeSamples, n / 2);
  for (int i = 0; i < fade; ++i) {
    float g = static_cast<float>(i) / static_cast<float>(fade);
    samples[i] *= g;
    samples[n - 1 - i] *= g;
  }
}

}  // namespace sg
