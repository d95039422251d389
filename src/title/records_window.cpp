// The records window: six rows and the best five of the ranking for one mode per page, money in the
// player's currency; the page closed with the close button opens again next time.
#include <cstdio>
#include <string>

#include "common/mode_rules.h"
#include "common/money.h"
#include "common/play_mode.h"
#include "common/popup_window.h"
#include "common/push_button.h"
#include "common/stored_keys.h"
#include "content/texts.h"
#include "platform/actions_instant.h"
#include "platform/actions_interval.h"
#include "platform/label.h"
#include "platform/log.h"
#include "platform/sprite.h"
#include "platform/store.h"
#include "title/vesko_top.h"

namespace {

// Shows one mode's stored results per page on a single set of labels. Opening the window picks the
// page, builds the labels empty and then fills them; the next and back buttons only step
// DSP_PLAY_DATA_MODE and fill the same labels again. Building and filling meet through the panel's
// child tags, so the labels must be built first and the tag numbers must agree in both places. The
// page number is also the mode, and it is written to the store only by the close button.
constexpr int kPages = 6;
// Marks a result that was never set. Real income can be negative, so 0 or -1 could not serve; test
// for this value before turning balls into money.
constexpr int kNoRecord = -9999999;
// 0.045 of the panel height of 768, which is 34.56.
constexpr float kFontSize = 0.045f * 768;
constexpr int kPageLabelTag = 300;
// Indexed by row, 0 to 5. The last tag breaks the run, so take it from the table and do not
// compute it as 105 + r.
const int kValueTags[6] = {105, 106, 107, 108, 109, 200};
constexpr const char* kEmptyRank = " -          ";

using T = TextId;

// Entries 0 to 5 title the rows and must keep the order of the values in CHG_MODE_RESULT_DATA;
// entry 6 is the heading over the ranking.
const TextId kRowTitles[7] = {T::records_max_hits,      T::records_total_hits, T::records_max_income,
                              T::records_total_income,  T::records_max_chain,  T::records_total_plays,
                              T::records_income_ranking};

// Indexed by the mode itself, so check with IsPlayMode before reading from it.
const TextId kPageTitles[6] = {T::records_page_entame, T::records_page_pin, T::records_page_man,
                               T::records_page_sou,    T::records_page_spe, T::records_page_horyu};

// The format comes from the text table, so the compiler cannot check it: each language's text must
// take one long long. Output beyond 47 characters is cut off.
std::string Count(long long n, int lang) {
  char text[48];
  std::snprintf(text, sizeof text, Text(T::records_count, lang), n);
  return text;
}

// The sign goes before the currency, which English writes first.
std::string Money(long long amount, int lang) {
  char text[48];
  // The magnitude is printed and the sign is left to the template: -1500 picks
  // records_money_negative and passes 1500.
  std::snprintf(text, sizeof text, Text(amount >= 0 ? T::records_money : T::records_money_negative, lang),
                amount >= 0 ? amount : -amount);
  return text;
}

// Adds an empty label placed by fractions of a 640 by 768 panel: 0.5 and 0.96 become 320 and
// 737.28. The caller sets the text, and null means the label could not be created.
pv::Label* MakeLabel(pv::Node* panel, const std::string& font, float size, const pv::Vec2& anchor, float fx, float fy,
                     int tag, const pv::Color3B& color, uint8_t opacity) {
  pv::Label* label = pv::Label::createWithSystemFont("", font, size, pv::Size::ZERO, pv::TextHAlignment::CENTER,
                                                     pv::TextVAlignment::TOP);
  if (!label) return nullptr;
  label->setAnchorPoint(anchor);
  label->setPosition(fx * 640, fy * 768);
  label->setColor(color);
  label->setOpacity(opacity);
  // The tag is what CHG_MODE_RESULT_DATA looks the label up by; the same number also gives the
  // drawing order.
  panel->addChild(label, tag, tag);
  return label;
}

}  // namespace

void Vesko_Top::DSP_DATA_WINDOW() {
  // A refused opening returns before the stored page is read, so the page in use stays as it is.
  if (!OpenTitleWindow("DSP_DATA_WINDOW")) return;
  DSP_PLAY_DATA_MODE = StoredKeys::readInt(store(), StoreKey::DSP_PLAY_DATA_MODE);
  // The value serves as a table index and in the page number, so a stored value that is no play
  // mode falls back to page 0.
  if (!IsPlayMode(DSP_PLAY_DATA_MODE)) DSP_PLAY_DATA_MODE = 0;
  pv::Sprite* panel = BeginTitleWindow("DSP_DATA_WINDOW");
  AddCloseTriangle(panel, {1, &Vesko_Top::DATA_CLOSE_BTN_TOUCH_UP, &Vesko_Top::DATA_BTN_TOUCH_DOWN,
                           &Vesko_Top::DATA_BTN_DRAG_OUT, &Vesko_Top::DATA_BTN_DRAG_IN});
  AddButton(panel, LangPicture("SANKAKU_RR_%d.png"), 1.0f, pv::Size(230, 124), pv::Vec2(0.225f * 640, 0.1f * 768), 2,
            &Vesko_Top::DATA_BACK_BTN_TOUCH_UP, &Vesko_Top::DATA_BTN_TOUCH_DOWN, &Vesko_Top::DATA_BTN_DRAG_OUT,
            &Vesko_Top::DATA_BTN_DRAG_IN);
  AddButton(panel, LangPicture("SANKAKU_FF_%d.png"), 1.0f, pv::Size(230, 124), pv::Vec2(0.775f * 640, 0.1f * 768), 3,
            &Vesko_Top::DATA_NEXT_BTN_TOUCH_UP, &Vesko_Top::DATA_BTN_TOUCH_DOWN, &Vesko_Top::DATA_BTN_DRAG_OUT,
            &Vesko_Top::DATA_BTN_DRAG_IN);
  ShowTitleWindow(panel);
  // Both calls find the panel by kPanelTag, so they come after it is made, and the filling needs
  // the labels of the first call.
  MAKE_MODE_RESULT_DATA(DSP_PLAY_DATA_MODE);
  CHG_MODE_RESULT_DATA(DSP_PLAY_DATA_MODE);
}

// Creates the labels with opacity 0, apart from the page number; they appear through the fade-in
// of CHG_MODE_RESULT_DATA. Row titles, the heading and rank numbers get their text here because
// they are the same on each page.
void Vesko_Top::MAKE_MODE_RESULT_DATA(int page) {
  pv::Node* panel = getChildByTag(kPanelTag);
  if (!panel) return;
  int lang = setting_lang_type;
  bool latin = lang == 1 || lang == 2;
  const std::string titleFont = latin ? "ArialRoundedMTBold" : "AppleGothic";
  const pv::Vec2 middleTop(0.5f, 1.0f), topLeft(0, 1.0f), topRight(1.0f, 1.0f);
  MakeLabel(panel, titleFont, kFontSize, middleTop, 0.5f, 0.96f, 4, COL_GREEN, 0);
  for (int r = 0; r < 6; ++r) {
    // Titles carry tags 5 to 10 and step down by 0.06, from 0.88 to 0.58 for the sixth row.
    // Language 2 gets a smaller font, 27.648.
    pv::Label* title = MakeLabel(panel, titleFont, lang == 2 ? 0.8f * kFontSize : kFontSize, topLeft, 0.15f,
                                 0.88f - 0.06f * r, 5 + r, COL_WHITE, 0);
    if (title) title->setString(Text(kRowTitles[r], lang));
    MakeLabel(panel, "AppleGothic", kFontSize, topRight, 0.85f, 0.88f - 0.06f * r, kValueTags[r], COL_WHITE, 0);
  }
  pv::Label* heading =
      MakeLabel(panel, titleFont, kFontSize, topLeft, lang == 2 ? 0.16f : 0.2f, 0.5f, 11, COL_WHITE, 0);
  if (heading) heading->setString(Text(kRowTitles[6], lang));
  // Rank numbers have tags 12 to 16 and their amounts 22 to 26; the lines go down from 0.45 to
  // 0.25.
  for (int n = 0; n < 5; ++n) {
    float y = 0.45f - 0.05f * n;
    pv::Label* rank = MakeLabel(panel, "AppleGothic", kFontSize, topLeft, 0.2f, y, 12 + n, COL_WHITE, 0);
    if (rank) rank->setString(std::to_string(n + 1) + ". ");
    MakeLabel(panel, "AppleGothic", kFontSize, topRight, 0.8f, y, 22 + n, COL_WHITE, 0);
  }
  // Visible from the start, as the page number takes no part in the fade-in.
  MakeLabel(panel, "AppleGothic", kFontSize, pv::Vec2(0.5f, 0.5f), 0.5f, 0.12f, kPageLabelTag, COL_GREEN, 255);
}

// Looks up every label before changing one, so a missing label leaves the page as it was. The
// later casts without a null test rely on this check.
void Vesko_Top::CHG_MODE_RESULT_DATA(int mode) {
  pv::Node* panel = getChildByTag(kPanelTag);
  if (!panel) return;
  // The 24 labels with their fade-in step, and the page label.
  struct Item {
    int tag;
    int step;
  };
  // One title, six rows of two, one heading and five ranks of two make 24 entries, which must stay
  // within the 32 places of the labels array.
  std::vector<Item> items = {{4, 0}};
  for (int r = 0; r < 6; ++r) {
    items.push_back({5 + r, r + 1});
    items.push_back({kValueTags[r], r + 1});
  }
  items.push_back({11, 7});
  // Counts from 1, while the building loop counts from 0: n = 1 gives tags 12 and 22, n = 5 gives
  // 16 and 26.
  for (int n = 1; n <= 5; ++n) {
    items.push_back({11 + n, n + 7});
    items.push_back({21 + n, n + 7});
  }
  pv::Label* labels[32] = {};
  for (size_t i = 0; i < items.size(); ++i) {
    labels[i] = dynamic_cast<pv::Label*>(panel->getChildByTag(items[i].tag));
    if (!labels[i]) {
      pv::Log("Vesko_Top::CHG_MODE_RESULT_DATA LBL NULL RETURN-------------------------");
      return;
    }
  }
  auto* pageLabel = dynamic_cast<pv::Label*>(panel->getChildByTag(kPageLabelTag));
  if (!pageLabel) {
    pv::Log("Vesko_Top::CHG_MODE_RESULT_DATA LBL NULL RETURN-------------------------");
    return;
  }
  // Hidden before the texts change, so the new values do not show ahead of their fade-in.
  for (size_t i = 0; i < items.size(); ++i) labels[i]->setOpacity(0);

  int lang = setting_lang_type;
  // The slot selects the stored results; titles, rules and money conversion go by the mode itself.
  int m = ModeSlot(mode);
  auto* title = static_cast<pv::Label*>(panel->getChildByTag(4));
  title->setString(IsPlayMode(mode) ? Text(kPageTitles[mode], lang) : "");
  title->setColor(RulesOf(mode).gold ? COL_MAGENTA : COL_GREEN);

  pv::KeyValueStore& s = store();
  int maxAtari = StoredKeys::readInt(s, StoreKey::SYS_P_DATA_MAX_ATARI, m);
  double totalAtari = StoredKeys::readDouble(s, StoreKey::SYS_P_DATA_RUIKEI_ATARI, m);
  int maxSadama = StoredKeys::readInt(s, StoreKey::SYS_P_DATA_MAX_SADAMA, m);
  double totalSadama = StoredKeys::readDouble(s, StoreKey::SYS_P_DATA_RUIKEI_SADAMA, m);
  int maxHoryu = StoredKeys::readInt(s, StoreKey::SYS_P_DATA_MAX_HORYU, m);
  int played = StoredKeys::readInt(s, StoreKey::SYS_P_DATA_TOTAL_PLAY_NUM, m);
  // In the order of kRowTitles. Totals are kept as doubles and lose their fraction for display. A
  // best income never set shows as zero money, whereas an empty rank below shows a dash.
  const std::string values[6] = {
      Count(maxAtari, lang),
      Count(static_cast<long long>(totalAtari), lang),
      maxSadama == kNoRecord ? Money(0, lang) : Money(MoneyForBalls(maxSadama, lang, mode), lang),
      Money(MoneyForBallsDouble(totalSadama, lang, mode), lang),
      Count(maxHoryu, lang),
      Count(played, lang),
  };
  for (int r = 0; r < 6; ++r) static_cast<pv::Label*>(panel->getChildByTag(kValueTags[r]))->setString(values[r]);
  for (int rank = 0; rank < 10; ++rank) {
    int balls = StoredKeys::readInt(s, StoreKey::SYS_P_DATA_SADAMA_BEST, m, rank);
    if (rank >= 5) continue;  // read, not shown
    std::string text = balls == kNoRecord ? kEmptyRank : Money(MoneyForBalls(balls, lang, mode), lang);
    // Rank 0 goes to tag 22 and rank 4 to 26; there are no labels for the later ranks.
    static_cast<pv::Label*>(panel->getChildByTag(22 + rank))->setString(text);
  }
  char page[16];
  // Pages count from 0 inside and from 1 on screen, so mode 0 reads [1/6].
  std::snprintf(page, sizeof page, "[%d/%d]", DSP_PLAY_DATA_MODE + 1, kPages);
  pageLabel->setString(page);

  for (size_t i = 0; i < items.size(); ++i) {
    // A quick page change restarts the fade-in instead of finishing the older one.
    labels[i]->stopAllActions();
    // Each step waits 0.02 seconds longer, so the page appears from top to bottom: the title after
    // 0.1 seconds, the fifth rank, step 12, after 0.34.
    labels[i]->runAction(pv::Sequence::create(
        pv::FadeTo::create(0, 0), pv::DelayTime::create(0.1f + 0.02f * items[i].step), pv::FadeTo::create(0.03f, 255)));
  }
}

void Vesko_Top::DEL_DATA_WINDOW() { CloseTitleWindow(PopupWindow::below(WinSize())); }

void Vesko_Top::DATA_CLOSE_BTN_TOUCH_UP(pv::Ref* sender, Ev e) {
  // The first release clears the flag, so another one while the window slides away does nothing.
  if (WIN_OPEN_FLG == 0) return;
  WIN_OPEN_FLG = 0;
  PushButton::releaseLook(sender);
  PlayBTNPushSound();
  // Paging changes only the member; this is where the page is kept for the next opening.
  StoredKeys::writeInt(store(), StoreKey::DSP_PLAY_DATA_MODE, DSP_PLAY_DATA_MODE);
  store().flush();
  DEL_DATA_WINDOW();
}

void Vesko_Top::DATA_NEXT_BTN_TOUCH_UP(pv::Ref* sender, Ev e) {
  PushButton::releaseLook(sender);
  PlayBTNPushSound();
  // Wraps at the end: 4 goes to 5, and 5 goes to 0.
  DSP_PLAY_DATA_MODE = DSP_PLAY_DATA_MODE > 4 ? 0 : DSP_PLAY_DATA_MODE + 1;
  CHG_MODE_RESULT_DATA(DSP_PLAY_DATA_MODE);
}

void Vesko_Top::DATA_BACK_BTN_TOUCH_UP(pv::Ref* sender, Ev e) {
  PushButton::releaseLook(sender);
  PlayBTNPushSound();
  // Wraps the other way: 1 goes to 0, and 0 goes to 5.
  DSP_PLAY_DATA_MODE = DSP_PLAY_DATA_MODE < 1 ? 5 : DSP_PLAY_DATA_MODE - 1;
  CHG_MODE_RESULT_DATA(DSP_PLAY_DATA_MODE);
}

void Vesko_Top::DATA_BTN_TOUCH_DOWN(pv::Ref* sender, Ev e) {
  // The button keeps its look while the flag of the high-speed panel is 1.
  if (POP_JIKKI_WIN_OPEN_FLG != 1) PushButton::pressLook(sender);
}
void Vesko_Top::DATA_BTN_DRAG_OUT(pv::Ref* sender, Ev e) {
  if (POP_JIKKI_WIN_OPEN_FLG != 1) PushButton::releaseLook(sender);
}
void Vesko_Top::DATA_BTN_DRAG_IN(pv::Ref* sender, Ev e) {
  if (POP_JIKKI_WIN_OPEN_FLG != 1) PushButton::releaseLook(sender);
}
