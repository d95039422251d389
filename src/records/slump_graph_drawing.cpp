// The inside of the slump graph, thrown away and rebuilt at every repaint: curve, scales, live labels.
#include "play/vesko_play.h"
#include "common/mode_rules.h"
#include "platform/draw_node.h"
#include "platform/label.h"
#include "platform/log.h"
#include "platform/sprite.h"
#include "records/slump_graph_plot.h"
#include "records/slump_graph_text.h"

namespace {

// 420 * 0.07 gives 29.4 units; font sizes and label positions below are fractions or multiples of
// it, so one change here moves the whole block.
constexpr double kRow = 420 * 0.07;  // row height of the labels
constexpr float kLabelX = static_cast<float>(640 * 0.04);

// The tag serves as both z order and lookup key. DRAW_SLUMP_GRAPH_RESULT_SHEET later finds these
// labels on the canvas by tag, so changing a number here means changing it there too.
pv::Label* LiveLabel(pv::Node* canvas, const char* text, float size, const pv::Vec2& anchor, float y,
                     const pv::Color3B& color, int tag) {
  pv::Label* label = pv::Label::createWithSystemFont(text, "AppleGothic", size, pv::Size::ZERO,
                                                     pv::TextHAlignment::CENTER, pv::TextVAlignment::TOP);
  label->setAnchorPoint(anchor);
  label->setPosition(kLabelX, y);
  label->setColor(color);
  label->setOpacity(255);
  canvas->addChild(label, tag, tag);
  return label;
}

}  // namespace

// Works on the sprite found under TAG_GRAPH and replaces its child tagged 1 with a fresh canvas.
// Line and labels hang on that canvas, so removing it at the next call drops them together.
// GRAPH_BIG_STATUS_FLG decides how much is drawn: the curve alone for 0, labels as well for 1.
void VeskoPlay::DRAW_SLUMP_GRAPH() {
  pv::Log("VeskoPlay::DRAW_SLUMP_GRAPH() points=%zu open=%zu", VC_T.size(), VC_100.size());
  auto* graph = dynamic_cast<pv::Sprite*>(getChildByTag(TAG_GRAPH));
  if (!graph) {
    pv::Log("VeskoPlay::DRAW_SLUMP_GRAPH() SC_SLP_GRAPH_SP NULL リターン>>>>>>>>>>>>");
    return;
  }
  if (pv::Node* old = graph->getChildByTag(1)) {
    graph->removeChild(old, true);
  } else {
    pv::Log("VeskoPlay::DRAW_SLUMP_GRAPH() SC_SLP2_GRAPH_SP 削除NG FREEZE 時にあり得る>>>>>>>>>>>>");
  }
  // Both pointers named nodes of the canvas being replaced, so they are cleared before new ones
  // exist.
  SC_SLP2_GRAPH_SP = nullptr;
  SLP_GRAPH_LINE = nullptr;

  pv::Sprite* canvas = pv::Sprite::create("BASE_SLUMP_GRAPH_RED.png");
  if (!canvas) canvas = pv::Sprite::create();  // the curve still needs a holder
  canvas->setPosition(320, 210);
  canvas->setScale(1);
  // The holder's own picture stays invisible; line and labels are added as children, and the
  // labels set their own opacity.
  canvas->setOpacity(0);
  graph->addChild(canvas, 1, 1);
  SC_SLP2_GRAPH_SP = canvas;

  // Writes the correction back into the shared history field, beyond the guard SlumpGraphPlot
  // keeps for its own copy.
  if (LATEST_H_CNT_SZ == 0) LATEST_H_CNT_SZ = 1;
  const SlumpGraphPlot plot(*this);
  pv::DrawNode* line = pv::DrawNode::create();
  line->setLineWidth(2);
  line->setContentSize(pv::Size(SlumpGraphPlot::kWidth, SlumpGraphPlot::kHeight));

  const int m = ModeSlot(DIN_GAME_MODE);
  const int now = SYS_DATA_SADAMA_NUM[m];
  // A balance of exactly 0 takes the same colour as a loss.
  const pv::Color4F& colour = now > 0 ? COL4F_TBL[3] : COL4F_TBL[2];
  // The radius is in canvas units and shrinks with the graph's scale, so the small view gets the
  // thicker line.
  const float radius = GRAPH_BIG_STATUS_FLG == 1 ? 2.0f : 4.0f;
  for (const SlumpGraphPlot::Segment& s : plot.segments(*this)) line->drawSegment(s.from, s.to, radius, colour);
  canvas->addChild(line, 2, 2);
  SLP_GRAPH_LINE = line;

  if (GRAPH_BIG_STATUS_FLG != 1) return;

  const int lang = setting_lang_type;
  const float valueSize = static_cast<float>(kRow * 0.8);
  const float clockSize = static_cast<float>(kRow * 0.7);
  const pv::Color3B white(255, 255, 255);
  const pv::Color3B green(0, 255, 0);
  const pv::Vec2 bottomLeft(0, 0), topLeft(0, 1);
  // These texts are placeholders, overwritten below. Anchored at the bottom, the three labels
  // stack upwards: lowest at 14.7, highest at 44.1, current at 73.5.
  pv::Label* minLabel = LiveLabel(canvas, "最低：", valueSize, bottomLeft, static_cast<float>(kRow * 0.5), white, 4);
  pv::Label* maxLabel =
      LiveLabel(canvas, "最大：", valueSize, bottomLeft, static_cast<float>(kRow * 0.5 + kRow), white, 3);
  pv::Label* nowLabel =
      LiveLabel(canvas, "現在：", valueSize, bottomLeft, static_cast<float>(kRow * 0.5 + kRow * 2), white, 5);
  // Anchored at the top, so y is the upper edge: 411.18 for the clock and 384.72 for the remaining
  // time.
  pv::Label* clock = LiveLabel(canvas, "AM 09:00", clockSize, topLeft, static_cast<float>(420 - kRow * 0.3), green, 6);
  pv::Label* remain = LiveLabel(canvas, "00:00", clockSize, topLeft, static_cast<float>(420 - kRow * 1.2), green, 15);

  maxLabel->setString(SlumpGraphText::LIVE_VALUE_TEXT(SlumpGraphText::Live::kMax, plot.hi(), lang, m));
  minLabel->setString(SlumpGraphText::LIVE_VALUE_TEXT(SlumpGraphText::Live::kMin, plot.lo(), lang, m));
  nowLabel->setString(SlumpGraphText::LIVE_VALUE_TEXT(SlumpGraphText::Live::kNow, now, lang, m));
  clock->setString(CALC_TIME_STAMP());
  remain->setString(CALC_TIME_STAMP_REMAIN());
  // The spin-limit modes have no closing time to show.
  if (RulesOf(m).spinLimit > 0) {
    clock->setOpacity(0);
    remain->setOpacity(0);
  }

  // Must follow the labels, because the sheet hides some of them by tag.
  if (GAME_END_FLG_MJ == 1) DRAW_SLUMP_GRAPH_RESULT_SHEET(canvas, plot.hi(), plot.lo());
}
