// The result sheet written over the big graph once the game has been settled.
#include <string>

#include "play/vesko_play.h"
#include "common/mode_rules.h"
#include "platform/label.h"
#include "platform/log.h"
#include "platform/random.h"
#include "records/slump_graph_text.h"

namespace {

constexpr double kRow = 420 * 0.07;

// The tag is also the z order, as with the live labels.
pv::Label* SheetLabel(pv::Node* canvas, const std::string& text, const char* font, float size, const pv::Vec2& anchor,
                      const pv::Vec2& pos, int tag) {
  pv::Label* label = pv::Label::createWithSystemFont(text, font, size, pv::Size::ZERO, pv::TextHAlignment::CENTER,
                                                     pv::TextVAlignment::TOP);
  label->setAnchorPoint(anchor);
  label->setPosition(pos);
  label->setColor(pv::Color3B(255, 255, 255));
  label->setOpacity(255);
  canvas->addChild(label, tag, tag);
  return label;
}

}  // namespace

// Runs at the end of DRAW_SLUMP_GRAPH, on a canvas that already holds the live labels. Those are
// made transparent, not removed, and the next repaint discards the whole canvas with the sheet on
// it. hi and lo come from the plot, so hi is at least 0 and lo at most 0.
void VeskoPlay::DRAW_SLUMP_GRAPH_RESULT_SHEET(pv::Node* canvas, int hi, int lo) {
  const int m = ModeSlot(DIN_GAME_MODE);
  const int lang = setting_lang_type;

  // The live values give way to the sheet; the clock stays in the clock modes.
  for (int tag : {3, 4, 5})
    if (pv::Node* n = canvas->getChildByTag(tag)) n->setOpacity(0);
  if (RulesOf(m).spinLimit > 0)
    if (pv::Node* n = canvas->getChildByTag(6)) n->setOpacity(0);

  const bool english = lang == LANG_ENGLISH;
  const char* font = english ? "ArialRoundedMTBold" : "AppleGothic";
  // English text is set a little smaller, 26.46 units against 29.4.
  const float size = static_cast<float>(english ? kRow * 0.9 : kRow);
  const pv::Vec2 middleTop(0.5f, 1), topLeft(0, 1);
  const float x = static_cast<float>(640 * 0.05);
  // Fractions of the picture height: 0.98 becomes 411.6. A fraction above 1, such as the hall
  // name's 1.08, lands at 453.6, over the picture's upper edge.
  auto rowY = [](double fraction) { return static_cast<float>(420 * fraction); };

  SheetLabel(canvas, SlumpGraphText::SHEET_TITLE_TEXT(m, lang), font, size, middleTop, pv::Vec2(320, rowY(0.98)), 7);

  if (lang == LANG_JAPANESE && CONTENT_DATA) {
    // Called before the count and the name are read from the same object.
    CONTENT_DATA->Init_Name_Array_VENRO_SHOP();
    const int n = CONTENT_DATA->GET_VENRO_NUM();
    if (n > 0) {
      // The n > 0 test keeps the modulo from dividing by zero, and the unsigned arithmetic keeps
      // the index within 0 to n - 1. The draw is repeated at each repaint, so the name can change
      // between two repaints of the same result.
      const int i = static_cast<int>(pv::Random32() % static_cast<uint32_t>(n));
      const char* name = CONTENT_DATA->GET_VENRO_SHOP_NAME(i);
      pv::Log("VeskoPlay::VENRO VENRO_NAME() =[%s] VENRO_NUM=[%d] rand_jid=[%d] ", name, n, i);
      SheetLabel(canvas, SlumpGraphText::SHEET_HALL_TEXT(name), "AppleGothic", static_cast<float>(kRow), middleTop,
                 pv::Vec2(320, rowY(1.08)), 111);
    }
  }

  using Sheet = SlumpGraphText::Sheet;
  struct Row {
    std::string text;
    double y;
    int tag;
  };
  // Rows sit 0.10 apart, which is 42 units, from 365.4 down to 71.4. The y fraction fixes the
  // place, not the array order, and SYS_DATA values are read from the current mode's slot.
  const Row rows[] = {
      {SlumpGraphText::SHEET_VALUE_TEXT(Sheet::kBalance, SYS_DATA_SADAMA_NUM[m], lang, m), 0.87, 8},
      {SlumpGraphText::SHEET_HITS_TEXT(SYS_DATA_ATARI_NUM[m], lang), 0.77, 9},
      {SlumpGraphText::SHEET_CHAIN_TEXT(SYS_DATA_HORYU_REN_NUM_MAX[m], lang), 0.67, 10},
      {SlumpGraphText::SHEET_VALUE_TEXT(Sheet::kMax, hi, lang, m), 0.57, 11},
      {SlumpGraphText::SHEET_VALUE_TEXT(Sheet::kMin, lo, lang, m), 0.47, 12},
      {SlumpGraphText::SHEET_RATE_TEXT(KAITEN_RITSU[m], SYS_DATA_TTL_K_NUM[m], lang), 0.37, 13},
      {SlumpGraphText::SHEET_MACHINE_TEXT(m, SYS_MACHINE_SPEC_ATARI_KAKURITSU, SYS_MACHINE_SPEC_ATARI_KAKURITSU_HORYU,
                                          lang),
       0.27, 15},
      {SlumpGraphText::SHEET_MODE_TEXT(m, SYS_DATA_YAMI_CUT_NUM[m], SYS_MACHINE_SPEC_ATARI_KAKURITSU_HORYU, lang), 0.17,
       14},
  };
  // Positions are fixed, so a skipped row leaves its place blank and the others do not move up.
  // The mode row is the lowest, so its absence leaves no hole between rows.
  for (const Row& r : rows) {
    if (r.text.empty()) continue;  // modes 1 to 4 have no mode row
    SheetLabel(canvas, r.text, font, size, topLeft, pv::Vec2(x, rowY(r.y)), r.tag);
  }
}
