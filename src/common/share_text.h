#pragma once
// The promotional text that goes with a shared screen picture, in the player's language.
#include <string>

class ShareText {
 public:
  // This app's pages in the two stores, named in every share text.
  static constexpr const char* kAndroidLink = "https://plimvora.app/android";
  static constexpr const char* kIphoneLink = "https://plimvora.app/iphone";
  // The four parts of the language type joined as "%s\n%s %s\n%s"; any other value has a text of its own.
  static std::string Compose(int languageType);
};
