#pragma once
// The promotional text that goes with a shared screen picture, in the player's language.
#include <string>

class ShareText {
 public:
  // Names this game's pages in the two stores (StoreLinks::kAppPage and kIphonePage).
  // The four parts of the language type joined as "%s\n%s %s\n%s"; any other value has a text of its own.
  static std::string Compose(int languageType);
};
