/*
 * Keeps two separate random streams: Random32 draws from one and the EngineRandom functions from
 * the other, so drawing or skipping engine values never shifts the Random32 sequence. SeedRandom
 * restarts both from one seed; until it is called they run from fixed seeds and repeat from run to
 * run.
 */
#include "platform/random.h"

#include <random>

namespace pv {
namespace {

// The standard 32-bit Mersenne Twister, value for value the same as std::mt19937, written so that its
// block refill vectorises and skipping values does not temper them: particles draw hundreds of
// thousands of engine values a second.
class EngineTwister {
 public:
  explicit EngineTwister(uint32_t seed) { this->seed(seed); }
  void seed(uint32_t s) {
    x_[0] = s;
    for (uint32_t i = 1; i < kN; ++i) x_[i] = 1812433253u * (x_[i - 1] ^ (x_[i - 1] >> 30)) + i;
    p_ = kN;
  }
  void seed(std::seed_seq& q) {
    q.generate(x_, x_ + kN);
    // Only the top bit of the first word feeds the recurrence, so its low 31 bits are ignored
    // here; a state with nothing else set would yield zeros forever.
    bool zero = (x_[0] & kUpper) == 0;
    for (uint32_t i = 1; zero && i < kN; ++i) zero = x_[i] == 0;
    if (zero) x_[0] = 0x80000000u;
    p_ = kN;
  }
  uint32_t operator()() {
    if (p_ >= kN) refill();
    uint32_t y = x_[p_++];
    y ^= y >> 11;
    y ^= (y << 7) & 0x9d2c5680u;
    y ^= (y << 15) & 0xefc60000u;
    return y ^ (y >> 18);
  }
  void discard(unsigned long long n) {
    // Strict, so skipping exactly what is left stops at kN and the next draw refills.
    while (n > kN - p_) {
      n -= kN - p_;
      refill();
    }
    p_ += static_cast<uint32_t>(n);
  }

 private:
  static constexpr uint32_t kN = 624, kM = 397, kUpper = 0x80000000u, kLower = 0x7fffffffu;
  static uint32_t Mix(uint32_t a, uint32_t b, uint32_t far) {
    uint32_t y = (a & kUpper) | (b & kLower);
    return far ^ (y >> 1) ^ ((0u - (b & 1u)) & 0x9908b0dfu);
  }
  __attribute__((optimize("tree-vectorize"))) void refill() {
    uint32_t i = 0;
    for (; i < kN - kM; ++i) x_[i] = Mix(x_[i], x_[i + 1], x_[i + kM]);
    // From i = 227 the far word is one already refilled: x_[227] uses the new x_[0].
    for (; i < kN - 1; ++i) x_[i] = Mix(x_[i], x_[i + 1], x_[i + kM - kN]);
    x_[kN - 1] = Mix(x_[kN - 1], x_[0], x_[kM - 1]);
    p_ = 0;
  }

  uint32_t x_[kN];
  uint32_t p_ = kN;
};

std::mt19937 g_game(0x5eed1234u);
EngineTwister g_engine(0x0e0e0e0eu);

}  // namespace

uint32_t Random32() { return static_cast<uint32_t>(g_game()); }

void SeedRandom(uint64_t seed) {
  std::seed_seq game{static_cast<uint32_t>(seed), static_cast<uint32_t>(seed >> 32)};
  std::seed_seq engine{static_cast<uint32_t>(seed) ^ 0x9e3779b9u, static_cast<uint32_t>(seed >> 32) ^ 0x7f4a7c15u, 1u};
  g_game.seed(game);
  g_engine.seed(engine);
}

uint64_t EntropySeed() {
  std::random_device rd;
  return (static_cast<uint64_t>(rd()) << 32) ^ rd();
}

// A float holds the top 24 bits exactly, so the largest result is 16777215/16777216, never 1.
float EngineRandom01() { return static_cast<float>(g_engine() >> 8) * (1.0f / 16777216.0f); }

float EngineRandomMinus1To1() { return EngineRandom01() * 2.0f - 1.0f; }

// One skipped value equals one EngineRandom01 call.
void EngineRandomSkip(int n) {
  if (n > 0) g_engine.discard(static_cast<unsigned long long>(n));
}

}  // namespace pv
