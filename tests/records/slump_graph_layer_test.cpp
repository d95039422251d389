#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <utility>

#include "common/enemy_sprite.h"
#include "platform/audio_engine.h"
#include "platform/director.h"
#include "platform/draw_node.h"
#include "platform/files.h"
#include "platform/label.h"
#include "platform/random.h"
#include "platform/recording_audio_backend.h"
#include "platform/scene.h"
#include "platform/scratch_dir.h"
#include "platform/sprite.h"
#include "platform/store.h"
#include "play/play_probe.h"
#include "support/log_capture.h"
#include "support/screenshot.h"
#include "support/stage.h"

namespace {

// A play layer on a running scene with the measures of a 640 x 1136 window, but none of the board:
// only the graph is built.
class SlumpGraphLayerTest : public ::testing::Test {
 protected:
  static StageSetup GraphStage() {
    StageSetup s;
    s.scratchData = true;
    s.seed = 7;
    return s;
  }
  void SetUp() override {
    stage_.open(GraphStage());
    audio = stage_.audio;
  }
  void TearDown() override { stage_.close(); }

  PlayProbe* start(int mode, int lang) {
    pv::Scene* scene = pv::Scene::create();
    pv::Sprite* back = pv::Sprite::create();
    back->setTextureRect(pv::Rect(0, 0, 640, 1136));
    back->setColor(pv::Color3B(0, 130, 0));
    back->setPosition(320, 568);
    scene->addChild(back);
    play = PlayProbe::create();
    scene->addChild(play);
    director->runWithScene(scene);
    director->mainLoop(1.0f / 45);
    play->USER_DEFAULT = &store;
    play->WIN_SIZE = pv::Size(640, 1136);
    play->setting_lang_type = lang;
    play->sound_on_flg = 1;
    play->SE_VOLUME = 1.0f;
    play->CONTENT_DATA = std::make_unique<Vesko_Data>();
    play->INIT_MJ_PARAMETER();
    play->SYS_RENEW_INIT_ALL_DATA(mode);
    play->TOP_BTN_HEIGHT = 120;
    play->TOP_BTN_ROW_Y = 976;
    play->BOARD_ROW_Y[0] = 772;
    play->BOARD_ROW_Y[1] = 610;
    play->BOARD_ROW_Y[2] = 448;
    play->MAKE_SLUMP_GRAPH();
    play->DRAW_SLUMP_GRAPH();
    return play;
  }

  // A game that lost, hit, and is ahead now.
  void playSomeBalls() {
    const int m = play->DIN_GAME_MODE;
    for (int i = 0; i < 160; ++i) play->SYS_UPDATE_SADAMA_DATA(m, 12, 1);
    play->SYS_UPDATE_SADAMA_DATA(m, 2600, 2);
    for (int i = 0; i < 40; ++i) play->SYS_UPDATE_SADAMA_DATA(m, 12, 1);
    play->SYS_DATA_ATARI_NUM[m] = 1;
    play->SYS_DATA_HORYU_REN_NUM_MAX[m] = 1;
    play->SYS_DATA_TTL_K_NUM[m] = 310;
    play->KAITEN_RITSU[m] = 17.96f;
  }

  void seconds(float s) {
    for (float t = 0; t < s; t += 1.0f / 45) director->mainLoop(1.0f / 45);
  }

  pv::Node* graph() const { return play->getChildByTag(PlayProbe::TAG_GRAPH); }
  pv::Node* canvas() const { return graph() ? graph()->getChildByTag(1) : nullptr; }
  std::string text(int tag) const {
    auto* l = canvas() ? dynamic_cast<pv::Label*>(canvas()->getChildByTag(tag)) : nullptr;
    return l ? l->getString() : "<none>";
  }
  int effects(const std::string& name) const {
    int n = 0;
    for (const auto& c : audio->calls())
      if (c.kind == pv::AudioCall::Kind::PlayEffect && c.file.find(name) != std::string::npos) ++n;
    return n;
  }

  // Captures the window (a copy kept in the build folder, for a look).
  pv::Texture2D* shot(const std::string& name) {
    pv::Texture2D* t = shots::CaptureAndKeep(name, [this] {
      director->mainLoop(1.0f / 45);
      director->mainLoop(1.0f / 45);
    });
    EXPECT_NE(t, nullptr) << name;
    return t;
  }

  Stage stage_;
  LogCapture& log = stage_.log;
  pv::MemoryStore store;
  pv::RecordingAudioBackend* audio = nullptr;
  pv::Director* director = stage_.director;
  PlayProbe* play = nullptr;
};

TEST_F(SlumpGraphLayerTest, BuildsSmallWithItsTouchTargets) {
  start(0, 1);
  struct Node {
    int tag, z, opacity;
  } nodes[] = {{274000, 274000, 0}, {274003, 210000, 140}, {274004, 274004, 0}, {274005, 274005, 0}};
  for (const auto& n : nodes) {
    pv::Node* node = play->getChildByTag(n.tag);
    ASSERT_NE(node, nullptr) << n.tag;
    EXPECT_EQ(node->getLocalZOrder(), n.z) << n.tag;
    EXPECT_EQ(node->getOpacity(), n.opacity) << n.tag;
  }
  EXPECT_EQ(play->getChildByTag(274001), nullptr);  // the lights come with the big view
  ASSERT_GE(play->TOUCH_TAG_LIST.size(), 2u);
  EXPECT_EQ(play->TOUCH_TAG_LIST[play->TOUCH_TAG_LIST.size() - 2], 274004);
  EXPECT_EQ(play->TOUCH_TAG_LIST.back(), 274005);

  // Hit areas equal the graph's shown size: 120 x 0.8 = 96 high, 146.28 wide; the big one the window's width.
  EXPECT_EQ(play->SLP_GRAPH_SML_HIT_SP->getRect(), pv::Rect(320 - 73, 976 - 48, 146, 96));
  EXPECT_EQ(play->SLP_GRAPH_BIG_HIT_SP->getRect(), pv::Rect(0, 610 - 210, 640, 420));
  EXPECT_FLOAT_EQ(play->GRAPH_SML_SCALE, 120.0f / 420 * 0.8f);
  // Top edge of the big graph 610 + 210 = 820; the buttons at 820 + 316 x 0.55.
  EXPECT_EQ(play->GRAPH_TOP_GAP, 316);
  EXPECT_EQ(play->GAME_END_BTN_Y, 993);

  // The small view shows the curve only; a second build adds nothing.
  ASSERT_NE(canvas(), nullptr);
  EXPECT_EQ(canvas()->getChildrenCount(), 1u);
  const size_t children = play->getChildrenCount();
  play->MAKE_SLUMP_GRAPH();
  EXPECT_EQ(play->getChildrenCount(), children);
  EXPECT_EQ(play->TOUCH_TAG_LIST.size(), 2u);
}

TEST_F(SlumpGraphLayerTest, EnlargesAndShrinksOneRequestAtATime) {
  start(1, 1);
  play->CHANGE_BIG_GRAPH();
  EXPECT_EQ(play->GRAPH_BIG_STATUS_FLG, 1);
  EXPECT_EQ(play->NOW_GPAPH_BIG_SML_ANI_FLG, 1);
  EXPECT_EQ(graph()->getLocalZOrder(), 280000);
  play->CHANGE_BIG_GRAPH();
  EXPECT_EQ(log.Count("すでにビッグ"), 1);
  int lights = 0;
  for (pv::Node* c : play->getChildren()) lights += c->getTag() == 274001 || c->getTag() == 274002;
  EXPECT_EQ(lights, 2);
  play->CHANGE_SML_GRAPH();  // refused: still animating
  EXPECT_EQ(play->GRAPH_BIG_STATUS_FLG, 1);

  seconds(0.3f);
  EXPECT_EQ(play->NOW_GPAPH_BIG_SML_ANI_FLG, 0);
  EXPECT_FLOAT_EQ(graph()->getScale(), 1.0f);
  EXPECT_FLOAT_EQ(graph()->getPositionY(), 610);
  // Big view: curve, three values and the two clock texts, visible in a clock mode.
  for (int tag : {2, 3, 4, 5, 6, 15}) EXPECT_NE(canvas()->getChildByTag(tag), nullptr) << tag;
  EXPECT_EQ(canvas()->getChildByTag(6)->getOpacity(), 255);
  EXPECT_EQ(text(5), "現在： 0個( 0円)");
  EXPECT_EQ(text(6), "AM 09:00");
  EXPECT_EQ(effects("nc92880"), 1);

  play->CHANGE_SML_GRAPH();
  EXPECT_EQ(play->GRAPH_BIG_STATUS_FLG, 0);
  EXPECT_EQ(graph()->getLocalZOrder(), 210000);
  play->CHANGE_BIG_GRAPH();  // a tap during the shrink does nothing
  EXPECT_EQ(log.Count("アニメーション中"), 2);
  seconds(0.3f);
  EXPECT_EQ(play->GRAPH_BIG_STATUS_FLG, 0);
  EXPECT_EQ(play->NOW_GPAPH_BIG_SML_ANI_FLG, 0);
  EXPECT_EQ(play->getChildByTag(274001), nullptr);
  EXPECT_EQ(play->getChildByTag(274002), nullptr);
  EXPECT_EQ(canvas()->getChildrenCount(), 1u);
  EXPECT_NEAR(graph()->getScale(), play->GRAPH_SML_SCALE, 1e-6);
  EXPECT_EQ(effects("nc92878"), 1);
  play->CHANGE_SML_GRAPH();  // small: the lights it would stop are gone
  EXPECT_EQ(log.Count("SEN_BLUE_SP NULL"), 1);
  EXPECT_EQ(play->NOW_GPAPH_BIG_SML_ANI_FLG, 0);
}

TEST_F(SlumpGraphLayerTest, SwitchesSilentlyWithEffectsOffOrWhileLeaving) {
  const struct { int soundOn, popped, effects, leavingLines; } cases[] = {{1, 0, 2, 0}, {0, 0, 0, 0}, {1, 1, 0, 2}};
  for (const auto& c : cases) {
    start(0, 2);
    audio->clear();
    log.Clear();
    play->sound_on_flg = c.soundOn;
    play->ALREADY_POP_FLG = c.popped;
    play->CHANGE_BIG_GRAPH();
    seconds(0.3f);
    play->CHANGE_SML_GRAPH();
    seconds(0.3f);
    EXPECT_EQ(play->GRAPH_BIG_STATUS_FLG, 0);
    EXPECT_EQ(effects("nc928"), c.effects);
    EXPECT_EQ(log.Count("すでにポップしているのでリターン"), c.leavingLines);
    for (const auto& call : audio->calls()) EXPECT_FLOAT_EQ(call.volume, 0.3f);
    director->reset();
  }
}

TEST_F(SlumpGraphLayerTest, ViewSwitchesThatRaceTheGameEndOrTheFreeze) {
  {
    // The game ends while the graph shrinks: the result still ends up on the big graph.
    start(0, 1);
    play->CHANGE_BIG_GRAPH();
    seconds(0.3f);
    play->CHANGE_SML_GRAPH();
    play->GAME_END_FLG_MJ = 1;
    play->CHANGE_BIG_GRAPH();  // the result screen's request, refused mid-animation
    seconds(0.6f);
    EXPECT_EQ(play->GRAPH_BIG_STATUS_FLG, 1);
    EXPECT_EQ(play->NOW_GPAPH_BIG_SML_ANI_FLG, 0);
    EXPECT_EQ(text(7), "【エンタメモード結果】");
    director->reset();
  }
  {
    // The freeze starts while the graph grows: it ends small, out of the presentation's way.
    start(0, 1);
    play->CHANGE_BIG_GRAPH();
    play->FREEZE_NOW_FLG = 1;
    play->CHANGE_SML_GRAPH();  // the freeze's request, refused mid-animation
    seconds(0.6f);
    EXPECT_EQ(play->GRAPH_BIG_STATUS_FLG, 0);
    EXPECT_EQ(play->NOW_GPAPH_BIG_SML_ANI_FLG, 0);
    EXPECT_EQ(play->getChildByTag(274001), nullptr);
  }
}

TEST_F(SlumpGraphLayerTest, CurveColourFollowsTheCurrentDifference) {
  start(0, 1);
  auto colourOf = [&]() {
    auto* line = dynamic_cast<pv::DrawNode*>(canvas()->getChildByTag(2));
    EXPECT_NE(line, nullptr);
    EXPECT_FALSE(line->getVertices().empty());
    return line->getVertices().front().color;
  };
  play->SYS_UPDATE_SADAMA_DATA(0, 3000, 1);  // deep below zero
  EXPECT_EQ(colourOf(), pv::Color4B(pv::Color4F(1, 0, 1, 0.9f)));
  play->SYS_UPDATE_SADAMA_DATA(0, 3001, 2);  // now at +1: the whole curve turns light blue
  EXPECT_EQ(colourOf(), pv::Color4B(pv::Color4F(0, 0.8f, 1, 0.9f)));
  // Repaints replace the canvas; nothing piles up.
  EXPECT_EQ(graph()->getChildrenCount(), 2u);  // frame and canvas
}

struct SheetCase {
  int mode, lang;
  std::set<int> rows;  // label tags on the sheet
  const char* font;
  float size;
  bool clockShown;
};

TEST_F(SlumpGraphLayerTest, ResultSheetRowsByModeAndLanguage) {
  const SheetCase cases[] = {
      {0, 1, {7, 111, 8, 9, 10, 11, 12, 13, 14, 15}, "AppleGothic", 29.4f, false},
      {2, 2, {7, 8, 9, 10, 11, 12, 13, 15}, "ArialRoundedMTBold", 26.46f, true},
      {5, 3, {7, 8, 9, 10, 11, 12, 13, 14, 15}, "AppleGothic", 29.4f, false},
  };
  for (const auto& c : cases) {
    start(c.mode, c.lang);
    playSomeBalls();
    play->GAME_END_FLG_MJ = 1;
    play->CHANGE_BIG_GRAPH();
    seconds(0.3f);
    std::set<int> tags;
    for (pv::Node* n : canvas()->getChildren()) {
      auto* l = dynamic_cast<pv::Label*>(n);
      if (!l || n->getTag() == 3 || n->getTag() == 4 || n->getTag() == 5 || n->getTag() == 6) continue;
      if (n->getTag() == 15 && l->getSystemFontSize() < 21) continue;  // the time-left label shares tag 15
      tags.insert(n->getTag());
      EXPECT_EQ(l->getSystemFontName(), n->getTag() == 111 ? "AppleGothic" : c.font) << n->getTag();
    }
    EXPECT_EQ(tags, c.rows) << "mode " << c.mode;
    for (int tag : {3, 4, 5}) EXPECT_EQ(canvas()->getChildByTag(tag)->getOpacity(), 0) << tag;
    EXPECT_EQ(canvas()->getChildByTag(6)->getOpacity(), c.clockShown ? 255 : 0);
    auto* title = dynamic_cast<pv::Label*>(canvas()->getChildByTag(7));
    EXPECT_NEAR(title->getSystemFontSize(), c.size, 1e-4);
    director->reset();
  }
}

TEST_F(SlumpGraphLayerTest, ResultSheetValuesAndHallNames) {
  start(5, 1);
  playSomeBalls();
  const int m = 5;
  play->SYS_MACHINE_SPEC_ATARI_KAKURITSU_HORYU = 4;
  play->GAME_END_FLG_MJ = 1;
  // 200 launches of 12 and one payout of 2600: lowest -1920, now +200.
  EXPECT_EQ(play->SYS_DATA_SADAMA_NUM[m], 200);
  play->CHANGE_BIG_GRAPH();
  seconds(0.3f);
  EXPECT_EQ(text(8), "収支： +800円(+200個)");
  EXPECT_EQ(text(9), "当たり： 1回");
  EXPECT_EQ(text(10), "最大保留連: なし(単発のみ)");
  EXPECT_EQ(text(11), "最大： +2720円(+680個)");
  EXPECT_EQ(text(12), "最低： -7680円(-1920個)");
  EXPECT_EQ(text(13), "回転率：18.0  総回転数：310回");
  EXPECT_EQ(text(14), "SPEC 保留連継続率: 68.4 ％");

  // Every repaint draws a hall again from the same 59 names.
  std::set<std::string> halls;
  for (int i = 0; i < 3; ++i) {
    play->DRAW_SLUMP_GRAPH();
    const std::string hall = text(111);
    ASSERT_EQ(hall.rfind("ホール名:", 0), 0u) << hall;
    halls.insert(hall);
  }
  EXPECT_EQ(play->CONTENT_DATA->GET_VENRO_NUM(), 59);
  EXPECT_EQ(log.Count("VeskoPlay::VENRO VENRO_NAME()"), 4);
  // The small view never shows labels, also after settlement.
  play->GRAPH_BIG_STATUS_FLG = 0;
  play->DRAW_SLUMP_GRAPH();
  EXPECT_EQ(canvas()->getChildrenCount(), 1u);
}

TEST_F(SlumpGraphLayerTest, EnglishSheetLeavesTheHallTableEmpty) {
  start(4, 2);
  playSomeBalls();
  play->GAME_END_FLG_MJ = 1;
  play->CHANGE_BIG_GRAPH();
  seconds(0.3f);
  EXPECT_EQ(text(111), "<none>");
  EXPECT_EQ(play->CONTENT_DATA->GET_VENRO_NUM(), 0);
  // Special mode: ten times the dollars, 200 x 0.03786 = 7.572 cut to 7.
  EXPECT_EQ(text(8), "SCORE： +$70(+200pt)");
}

// Rows (from the bottom) holding the graph's cyan line, and how many of its pixels there are.
std::pair<int, int> CyanRows(pv::Texture2D* t, int* count) {
  int lo = t->getPixelsHigh(), hi = -1;
  *count = 0;
  for (int y = 0; y < t->getPixelsHigh(); ++y)
    for (int x = 0; x < t->getPixelsWide(); ++x) {
      const shots::Rgb c = shots::At(t, x, y);
      if (c.r < 100 && c.g > 150 && c.b > 180) {
        ++*count;
        lo = std::min(lo, y);
        hi = std::max(hi, y);
      }
    }
  return {lo, hi};
}

// Pictures for a look: the small graph, the big one during play, and the result sheet. Each shows
// the played line inside its own panel: the small one at the top, the big one in the middle band.
TEST_F(SlumpGraphLayerTest, Screenshots) {
  const struct {
    int mode, lang;
    bool big, ended;
    const char* file;
    int panelBottom, panelTop, minLine;
  } shots[] = {
      {1, 1, false, false, "slump_graph_small.png", 926, 1026, 100},
      {1, 1, true, false, "slump_graph_big_ja.png", 401, 816, 1000},
      {1, 2, true, false, "slump_graph_big_en.png", 401, 816, 1000},
      {0, 1, true, true, "slump_graph_result_ja.png", 401, 816, 1000},
      {5, 2, true, true, "slump_graph_result_en.png", 401, 816, 1000},
  };
  for (const auto& s : shots) {
    SCOPED_TRACE(s.file);
    start(s.mode, s.lang);
    playSomeBalls();
    play->SYS_MACHINE_SPEC_ATARI_KAKURITSU_HORYU = 4;
    play->GAME_END_FLG_MJ = s.ended ? 1 : 0;
    if (s.big) play->CHANGE_BIG_GRAPH();
    seconds(1.0f);
    pv::Texture2D* picture = shot(s.file);
    ASSERT_NE(picture, nullptr);
    int line = 0;
    const auto [lo, hi] = CyanRows(picture, &line);
    EXPECT_GE(line, s.minLine);
    EXPECT_GE(lo, s.panelBottom);
    EXPECT_LE(hi, s.panelTop);
    director->reset();
  }
}

}  // namespace
