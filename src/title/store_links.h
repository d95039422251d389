#pragma once
// The pages the title opens outside the game: this app in the store, the maker's page, the promoted
// apps and the credits. Configuration, kept in one place.

struct StoreLinks {
  // This app's details page in the Android store.
  static constexpr const char* kAppPage = "https://play.google.com/store/apps/details?id=org.plimvora.game";
  // The maker's developer page in the Android store.
  static constexpr const char* kMakerPage = "https://play.google.com/store/apps/developer?id=Plimvora";
  // Rows of the store tables: 13 for the Apple and Google stores, 4 for Amazon.
  static constexpr int kAppleRows = 13;
  static constexpr int kGoogleRows = 13;
  static constexpr int kAmazonRows = 4;
  // Store links of a row, one table per store.
  static const char* const kAppleUrls[13];
  static const char* const kGoogleUrls[13];
  static const char* const kAmazonUrls[4];
  // Credit lines: role words by language (Japanese, others), the credited parties, and their pages.
  static const char* const kCreditRolesJa[8];
  static const char* const kCreditRolesOther[8];
  static const char* const kCreditParties[8];
  static const char* const kCreditUrls[8];
};
