#include "platform/random.h"

#include <random>

namespace pv {
namespace {
std::mt19937 g_game(0x5eed1234u);
std::mt19937 g_engine(0x0e0e0e0eu);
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

float EngineRandom01() { return static_cast<float>(g_engine() >> 8) * (1.0f / 16777216.0f); }

float EngineRandomMinus1To1() { return EngineRandom01() * 2.0f - 1.0f; }

void EngineRandomSkip(int n) {
  if (n > 0) g_engine.discard(static_cast<unsigned long long>(n));
}

}  // namespace pv
