#pragma once
// Every page the game opens outside itself, and this game's one app id: its own store pages (the
// review windows, the share text), the maker's page, the promoted apps and the credits. All are
// https pages, which the desktop's browser opens as well as a phone does.

struct StoreLinks {
  // This game's app id; every link to its own pages names it.
  static const char* const kAppId;
  // This game's details page in the Android store: both review windows and the share text.
  static const char* const kAppPage;
  // This game's page in the iPhone store: the share text.
  static const char* const kIphonePage;
  // The maker's developer page in the Android store.
  static const char* const kMakerPage;
  // Rows of the store tables: 13 for the Apple and Google stores, 4 for Amazon; row 0 is this game.
  static constexpr int kAppleRows = 13;
  static constexpr int kGoogleRows = 13;
  static constexpr int kAmazonRows = 4;
  // Store links of a row, one table per store.
  static const char* const kAppleUrls[13];
  static const char* const kGoogleUrls[13];
  static const char* const kAmazonUrls[4];
  // Credit lines: the credited parties and their pages (the role words are on-screen texts).
  static const char* const kCreditParties[8];
  static const char* const kCreditUrls[8];
};
