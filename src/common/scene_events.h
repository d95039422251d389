#pragma once
// What the scenes tell each other without knowing each other's classes.

// Custom events between the scenes: the collection has closed over the play layer; a game has ended
// and the title shows again.
struct SceneEvents {
  static constexpr const char* kZukanEnd = "Zukan_End_Razov";
  static constexpr const char* kGameEnd = "Game_End_Razov";
};
