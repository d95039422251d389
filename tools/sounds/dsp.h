// Small building blocks shared by the effect, voice and tune synthesizers.
#pragma once

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

namespace sg {

constexpr double kPi = 3.14159265358979323846;

// Deterministic generator, so every build writes the same bytes.
class Rng {
 public:
  // Seeds from any 64-bit value.
  explicit Rng(uint64_t seed) : state_(seed ^ 0x9E3779B97F4A7C15ull) {}
  // Next raw 64-bit value (splitmix64).
  uint64_t next() {
    uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
  }
  // Uniform in [0, 1).
  double uniform() { return (next() >> 11) * (1.0 / 9007199254740992.0); }
  // Uniform in [-1, 1).
  double bipolar() { return uniform() * 2.0 - 1.0; }
  // Integer in [0, n).
  int below(int n) { return n <= 0 ? 0 : static_cast<int>(next() % static_cast<uint64_t>(n)); }

 private:
  uint64_t state_;
};

// FNV-1a: turns a name into a seed.
inline uint64_t HashName(const std::string& s) {
  uint64_t h = 1469598103934665603ull;
  for (unsigned char c : s) {
    h ^= c;
    h *= 1099511628211ull;
  }
  return h;
}

// One-pole low-pass; high-pass is the input minus it.
class OnePole {
 public:
  // Sets the cutoff in Hz for the given sample rate.
  void setCutoff(double hz, double rate) {
    hz = std::fmin(std::fmax(hz, 1.0), rate * 0.45);
    a_ = 1.0 - std::exp(-2.0 * kPi * hz / rate);
  }
  // Filters one sample, returning the low-passed value.
  double lowpass(double x) { return z_ += a_ * (x - z_); }
  // Filters one sample, returning the high-passed value.
  double highpass(double x) { return x - lowpass(x); }

 private:
  double a_ = 1.0;
  double z_ = 0.0;
};

// State-variable filter (trapezoidal); stays stable while its cutoff moves, which formants need.
class Svf {
 public:
  // Sets centre frequency and resonance.
  void set(double hz, double q, double rate) {
    hz = std::fmin(std::fmax(hz, 10.0), rate * 0.45);
    g_ = std::tan(kPi * hz / rate);
    k_ = 1.0 / std::fmax(q, 0.05);
    a1_ = 1.0 / (1.0 + g_ * (g_ + k_));
  }
  // Filters one sample; the three outputs come back through the references.
  void run(double x, double& low, double& band, double& high) {
    double v3 = x - ic2_;
    double v1 = a1_ * ic1_ + g_ * a1_ * v3;
    double v2 = ic2_ + g_ * v1;
    ic1_ = 2.0 * v1 - ic1_;
    ic2_ = 2.0 * v2 - ic2_;
    low = v2;
    band = v1;
    high = x - k_ * v1 - v2;
  }
  // Band-pass output with unit gain at the centre.
  double bandpass(double x) {
    double l, b, h;
    run(x, l, b, h);
    return b * k_;
  }
  // Low-pass output.
  double lowpass(double x) {
    double l, b, h;
    run(x, l, b, h);
    return l;
  }

 private:
  double g_ = 0.1, k_ = 1.4, a1_ = 1.0;
  double ic1_ = 0.0, ic2_ = 0.0;
};

// Waveforms the oscillators know.
enum class Wave { kSine, kSquare, kPulse, kSaw, kTri, kBell, kOrgan };

// Parses a wave name; false when unknown.
bool ParseWave(const std::string& s, Wave* out);

// Band-limiting correction for a step in a naive waveform.
inline double PolyBlep(double t, double dt) {
  if (t < dt) {
    t /= dt;
    return t + t - t * t - 1.0;
  }
  if (t > 1.0 - dt) {
    t = (t - 1.0) / dt;
    return t * t + t + t + 1.0;
  }
  return 0.0;
}

// Phase-accumulating oscillator with alias-reduced edges.
class Osc {
 public:
  // Picks the waveform.
  explicit Osc(Wave w, double phase = 0.0) : wave_(w), phase_(phase) {}
  // Next sample at frequency hz.
  double next(double hz, double rate) {
    double dt = std::fmin(hz / rate, 0.45);
    double t = phase_;
    double y = 0.0;
    switch (wave_) {
      case Wave::kSine: y = std::sin(2.0 * kPi * t); break;
      case Wave::kSquare: y = Pulse(t, dt, 0.5); break;
      case Wave::kPulse: y = Pulse(t, dt, 0.25); break;
      case Wave::kSaw: y = (2.0 * t - 1.0) - PolyBlep(t, dt); break;
      case Wave::kTri: y = 1.0 - 4.0 * std::fabs(t - 0.5); break;
      case Wave::kBell:
        // Inharmonic partials are added by the caller; here the body is a plain sine.
        y = std::sin(2.0 * kPi * t);
        break;
      case Wave::kOrgan:
        y = 0.6 * std::sin(2.0 * kPi * t) + 0.3 * std::sin(4.0 * kPi * t) + 0.2 * std::sin(6.0 * kPi * t) +
            0.1 * std::sin(8.0 * kPi * t);
        break;
    }
    phase_ += dt;
    if (phase_ >= 1.0) phase_ -= std::floor(phase_);
    return y;
  }

 private:
  static double Pulse(double t, double dt, double width) {
    double y = t < width ? 1.0 : -1.0;
    y += PolyBlep(t, dt);
    double t2 = t - width;
    if (t2 < 0.0) t2 += 1.0;
    y -= PolyBlep(t2, dt);
    return y - (2.0 * width - 1.0);
  }

  Wave wave_;
  double phase_;
};

// Frequency of a MIDI note number.
inline double MidiHz(double note) { return 440.0 * std::pow(2.0, (note - 69.0) / 12.0); }

// Parses a note name such as "C5", "F#4" or "Bb3" into a MIDI number; false when malformed.
bool ParseNote(const std::string& s, int* midi);

// Parses a key name such as "C", "F#" or "Bb" into a pitch class 0..11; false when malformed.
bool ParsePitchClass(const std::string& s, int* pc);

// Scales peak to the target (less for dense sounds) and fades both ends, so nothing clips or clicks.
void Finish(std::vector<float>& samples, double peak, int fadeSamples);

}  // namespace sg
