// The share text per language: its exact lines, including the blank and trailing ones.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/share_text.h"
#include "common/store_links.h"

namespace {

// Splits at each line break and keeps empty lines, so n breaks give n + 1 entries; an empty text
// gives one empty line.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  size_t start = 0;
  for (size_t nl; (nl = text.find('\n', start)) != std::string::npos; start = nl + 1)
    lines.push_back(text.substr(start, nl - start));
  // The rest after the last break, empty when the text ends in one. Without it a trailing break
  // would go unseen.
  lines.push_back(text.substr(start));
  return lines;
}

TEST(ShareText, LinesPerLanguage) {
  const std::string android = StoreLinks::kAppPage, iphone = StoreLinks::kIphonePage;
  struct Case {
    int lang;
    std::vector<std::string> lines;
  };
  // Language 1 starts with a line holding one space and ends with a break; the others start with
  // an empty line and have no final break. 0 and 9 expect the same English text, which differs
  // from that of language 2.
  const Case cases[] = {
      {1,
       {" ", "『パチンコ ケルヴァリン』 ", "＃パチンコ ＃ケルヴァリン", "【Android版 " + android + "】",
        "【iPhone版 " + iphone + "】", ""}},
      {2, {"", "Kelvarine ", "#SLOT #Pachinko", "Android " + android, "iPhone " + iphone}},
      {3,
       {"", "凱爾瓦林 〜免費 簡單的柏青哥老虎機賭博遊戲〜 ", "#柏青哥 #老虎機", "【Android版 " + android + "】",
        "【iPhone版 " + iphone + "】"}},
      // No line break before the tags here.
      {4,
       {"", "凯尔瓦林 〜免费 简单的柏青哥老虎机赌博游戏〜 #柏青哥 #老虎机", "【Android版 " + android + "】",
        "【iPhone版 " + iphone + "】"}},
      {0, {"", "Kelvarine - FREE PACHINKO SLOT GAMBLING GAME - #slot #fish", "Android " + android, "iPhone " + iphone}},
      {9, {"", "Kelvarine - FREE PACHINKO SLOT GAMBLING GAME - #slot #fish", "Android " + android, "iPhone " + iphone}},
  };
  for (const Case& c : cases) EXPECT_EQ(Lines(ShareText::Compose(c.lang)), c.lines) << "language " << c.lang;
}

}  // namespace
