#pragma once
// Randomness: one uniform 32-bit source for the game, and a separate one for engine effects,
// both derived from one seed so a seeded run draws the same game values with or without drawing.
#include <cstdint>

namespace pv {

// The game's uniform 32-bit random value.
uint32_t Random32();

// The platform seeds both sources once at start (from entropy, or --seed); the game never calls this.
void SeedRandom(uint64_t seed);

// A seed from the system's entropy.
uint64_t EntropySeed();

// Engine-only randomness (particle variances): uniform in [0, 1) and [-1, 1).
float EngineRandom01();
float EngineRandomMinus1To1();
// Draws and drops n engine values, as if they had been used.
void EngineRandomSkip(int n);

}  // namespace pv
