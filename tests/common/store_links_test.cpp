// The pages the game opens: all https, which the desktop opens, and this game's own pages all
// naming its one app id.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/share_text.h"
#include "common/store_links.h"
#include "platform/desktop_activity.h"

namespace {

std::vector<std::string> EveryLink() {
  std::vector<std::string> links{StoreLinks::kAppPage, StoreLinks::kIphonePage, StoreLinks::kMakerPage};
  for (const char* u : StoreLinks::kAppleUrls) links.push_back(u);
  for (const char* u : StoreLinks::kGoogleUrls) links.push_back(u);
  for (const char* u : StoreLinks::kAmazonUrls) links.push_back(u);
  for (const char* u : StoreLinks::kCreditUrls) links.push_back(u);
  return links;
}

TEST(StoreLinks, EveryLinkIsAnHttpsPageTheDesktopOpens) {
  for (const std::string& link : EveryLink()) {
    EXPECT_EQ(link.rfind("https://", 0), 0u) << link;
    EXPECT_TRUE(pv::DesktopActivity::isOpenableUrl(link)) << link;
    EXPECT_EQ(link.find(' '), std::string::npos) << link;
  }
}

TEST(StoreLinks, ThisGamesOwnPagesNameItsOneAppId) {
  const std::string id = StoreLinks::kAppId;
  ASSERT_FALSE(id.empty());
  const std::string own[] = {StoreLinks::kAppPage, StoreLinks::kIphonePage, StoreLinks::kAppleUrls[0],
                             StoreLinks::kGoogleUrls[0], StoreLinks::kAmazonUrls[0]};
  for (const std::string& link : own) EXPECT_NE(link.find(id), std::string::npos) << link;
  // The Android store page ends with the id, so no other app's id can hide behind it.
  const std::string page = StoreLinks::kAppPage;
  EXPECT_EQ(page.substr(page.size() - id.size() - 4), "?id=" + id);
  EXPECT_EQ(page, StoreLinks::kGoogleUrls[0]);
  // Only row 0 of the promoted apps is this game.
  for (int row = 1; row < StoreLinks::kGoogleRows; ++row) {
    const std::string other = StoreLinks::kGoogleUrls[row];
    EXPECT_FALSE(other.ends_with("?id=" + id)) << other;
  }
}

TEST(StoreLinks, ShareTextLinksThisGamesPagesInEveryLanguage) {
  for (int lang = 0; lang <= 5; ++lang) {
    const std::string text = ShareText::Compose(lang);
    EXPECT_NE(text.find(std::string(StoreLinks::kAppPage) + (lang == 1 || lang == 3 || lang == 4 ? "】" : "\n")),
              std::string::npos)
        << lang;
    EXPECT_NE(text.find(StoreLinks::kIphonePage), std::string::npos) << lang;
    // No link of another app or scheme slips in.
    EXPECT_EQ(text.find("market://"), std::string::npos);
    size_t at = 0, ids = 0;
    while ((at = text.find("id=", at)) != std::string::npos) {
      EXPECT_EQ(text.compare(at + 3, std::string(StoreLinks::kAppId).size(), StoreLinks::kAppId), 0) << text;
      ++ids;
      at += 3;
    }
    EXPECT_EQ(ids, 1u) << text;
  }
}

}  // namespace
