/*
 * Builds the link strings at compile time from package ids and one macro per store. A single row
 * list fills both the Apple and the Google table, so an index means the same app in both, while
 * the Amazon table is a shorter list in its own order.
 */
#include "common/store_links.h"

// Written once: every page of this game is made from it.
#define PLIMVORA_APP_ID "org.plimvora.game"

// Relies on adjacent string literals being joined, so pkg must be a literal or a macro for one,
// not a pointer such as kAppId.
#define PLIMVORA_GP(pkg) "https://play.google.com/store/apps/details?id=" pkg
#define PLIMVORA_IOS(pkg) "https://apps.apple.com/app/" pkg
#define PLIMVORA_AMZ(pkg) "https://www.amazon.com/gp/mas/dl/android?p=" pkg

// M is the store macro to apply to each id. A fourteenth id does not compile until the 13s in the
// header are raised.
#define PLIMVORA_ROWS(M)                                                                                   \
  M(PLIMVORA_APP_ID), M("org.plimvora.tiles"), M("org.plimvora.reels"), M("org.plimvora.dice"),            \
      M("org.plimvora.cards"), M("org.plimvora.lamps"), M("org.plimvora.zoo"), M("org.plimvora.go"),       \
      M("org.plimvora.chess"), M("org.plimvora.puzzle"), M("org.plimvora.clock"), M("org.plimvora.music"), \
      M("org.plimvora.draw")

const char* const StoreLinks::kAppId = PLIMVORA_APP_ID;
const char* const StoreLinks::kAppPage = PLIMVORA_GP(PLIMVORA_APP_ID);
const char* const StoreLinks::kIphonePage = PLIMVORA_IOS(PLIMVORA_APP_ID);
const char* const StoreLinks::kMakerPage = "https://play.google.com/store/apps/developer?id=Plimvora";

const char* const StoreLinks::kAppleUrls[13] = {PLIMVORA_ROWS(PLIMVORA_IOS)};
const char* const StoreLinks::kGoogleUrls[13] = {PLIMVORA_ROWS(PLIMVORA_GP)};
// Row 3 here is the zoo app, which is row 6 in the other two tables.
const char* const StoreLinks::kAmazonUrls[4] = {PLIMVORA_AMZ(PLIMVORA_APP_ID), PLIMVORA_AMZ("org.plimvora.tiles"),
                                                PLIMVORA_AMZ("org.plimvora.reels"), PLIMVORA_AMZ("org.plimvora.zoo")};

// Every picture, tune and sound of the game is made by its own generators.
const char* const StoreLinks::kCreditParties[8] = {
    "Plimvora picture tools", "Plimvora tune maker",  "Plimvora tune maker",  "Plimvora tune maker",
    "Plimvora sound maker",   "Plimvora sound maker", "Plimvora voice maker", "Plimvora team"};
// Paired by index with kCreditParties, so both lists must change together.
const char* const StoreLinks::kCreditUrls[8] = {
    "https://plimvora.org/credits/pictures", "https://plimvora.org/credits/music", "https://plimvora.org/credits/music",
    "https://plimvora.org/credits/music",    "https://plimvora.org/credits/sound", "https://plimvora.org/credits/sound",
    "https://plimvora.org/credits/voice",    "https://plimvora.org/credits/team"};
