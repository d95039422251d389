#pragma once
// File names of pictures that carry a number: a language suffix, a frame or a slot.
#include <cstdio>
#include <string>

// The pattern (one "%d" or "%02d") filled with the value.
inline std::string PictureName(const char* pattern, int value) {
  char name[128];
  std::snprintf(name, sizeof name, pattern, value);
  return name;
}
