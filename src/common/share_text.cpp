#include "common/share_text.h"

#include "common/store_links.h"
#include "content/texts.h"

std::string ShareText::Compose(int languageType) {
  const std::string android = StoreLinks::kAppPage;
  const std::string iphone = StoreLinks::kIphonePage;
  const std::string bracketed = "【Android版 " + android + "】\n【iPhone版 " + iphone + "】";
  const std::string plain = "Android " + android + "\niPhone " + iphone;
  // A language outside the four has a text of its own; the four take the title and tags from the
  // catalogue and differ in how they lay out the links.
  std::string p1, p2, p3, p4;
  if (languageType >= 1 && languageType <= 4) {
    p1 = languageType == 1 ? " " : "";
    p2 = Text(TextId::share_title, languageType);
    p3 = Text(TextId::share_tags, languageType);
    p4 = languageType == 1 ? bracketed + "\n" : languageType == 2 ? plain : bracketed;
  } else {
    p2 = "Kelvarine - FREE PACHINKO SLOT GAMBLING GAME -";
    p3 = "#slot #fish";
    p4 = plain;
  }
  return p1 + "\n" + p2 + " " + p3 + "\n" + p4;
}
