#pragma once
// What the scenes tell each other without knowing each other's classes.

// Custom events between the scenes: the collection has closed over the play layer; a game has ended
// and the title shows again.
struct SceneEvents {
  static constexpr const char* kZukanEnd = "Zukan_End_Razov";
  static constexpr const char* kGameEnd = "Game_End_Razov";
};

// Volume of a stored sound or music level: 0, 0.2, 0.5, 0.8, any other 1.0.
constexpr float VolumeOfLevel(int level) {
  switch (level) {
    case 0: return 0.0f;
    case 1: return 0.2f;
    case 2: return 0.5f;
    case 3: return 0.8f;
    default: return 1.0f;
  }
}
