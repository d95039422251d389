// The game store, counters, digit panel and hall clock as the play layer runs them, headless.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "platform/sqlite_store.h"
#include "platform/sprite.h"
#include "platform/texture2d.h"
#include "platform/texture_cache.h"
#include "records/digit_panel_text.h"
#include "records/play_stage_fixture.h"

namespace {

std::string Rgb(const pv::Color3B& c) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "(%d,%d,%d)", c.r, c.g, c.b);
  return buf;
}

std::string Colour(PlayProbe* play, int tag) {
  pv::Node* n = play->getChildByTag(tag);
  return n ? Rgb(n->getColor()) : "<none>";
}

// What the six displays show, label by label.
struct Panel {
  std::string hits, spins, total, rate, numerator, denominator, sign, number;
  bool operator==(const Panel&) const = default;
};

Panel Read(PlayProbe* p) {
  return {PlayStage::Text(p, 54520), PlayStage::Text(p, 54521), PlayStage::Text(p, 54522), PlayStage::Text(p, 54523),
          PlayStage::Text(p, 54526), PlayStage::Text(p, 54524), PlayStage::Text(p, 54528), PlayStage::Text(p, 54527)};
}

std::ostream& operator<<(std::ostream& o, const Panel& p) {
  return o << "[" << p.hits << "|" << p.spins << "|" << p.total << "|" << p.rate << "|" << p.numerator << "/"
           << p.denominator << "|" << p.sign << p.number << "]";
}

// One spin as the centre reel's stop counts it.
void CountSpin(PlayProbe* p, int m) {
  p->SYS_RENEW_KAITEN_NUM(m);
  p->SYS_RENEW_TTL_KAITEN_NUM(m);
  p->SYS_RENEW_KAITEN_RITSU(m);
}

// A whole bonus: the stop on a hit, the win call, the payout and the return to normal play.
void PlayBonus(PlayProbe* p, int m, int extra) {
  p->SYS_BONUS_SPIN_START();
  p->SYS_RENEW_ATARI_NUM(m);
  p->SYS_UPDATE_HORYU_REN(m);
  p->SYS_BONUS_PAYOUT_START();
  for (int i = 0; i < p->BONUS_TAMA_NUM; ++i) p->SYS_BONUS_COUNT_UP_SADAMA_NUM(m);
  p->PlayRecords::SYS_BONUS_PAYOUT_END(*pv::KeyValueStore::getInstance(), extra);
  p->SYS_RENEW_SADAMA_NUM_ONLY_DSP(m);
  p->SYS_BONUS_SPIN_END();
}

class PlayLayerTest : public ::testing::Test {
 protected:
  PlayStage stage;
};

// Background save in the middle of a game of mode 3, the process dies (only flushed writes are
// left in the file), a new visit starts on a fresh store object over the same file.
TEST_F(PlayLayerTest, MidGameIsFoundBackByANewLayerOnTheSameStoreFile) {
  const std::string file = stage.scratch.file(pv::SqliteStore::kFileName);
  std::shared_ptr<pv::SqliteStore> first(pv::SqliteStore::open(file));
  ASSERT_TRUE(first);
  first->setIntegerForKey("setting_lang_type", 1);
  first->flush();
  stage.useStore(first);

  const int m = 3;
  PlayProbe* a = stage.startPlay(m);
  ASSERT_TRUE(a);
  const int borderBase = a->BORDER_LINE_BASE, borderNum = a->BORDER_LINE_NUM;
  a->BORDER_LINE_NUM = 1;  // in memory only: every launch costs exactly one ball
  for (int i = 0; i < 1800; ++i) a->SYS_RENEW_SADAMA_NUM(m);
  for (int i = 0; i < 100; ++i) CountSpin(a, m);
  PlayBonus(a, m, 40);  // on the 100th spin
  for (int i = 0; i < 20; ++i) CountSpin(a, m);
  a->SYS_DATA_YAMI_CUT_NUM[m] = 1;
  a->DIN_LAMP_PIKA_NUM_MJ = 3;
  a->NOW_KAITEN_FLG = 1;
  a->PIN_MAN_SOU_TYPE_BF = 2;
  const int deme[3][3] = {{4, 5, 6}, {12, 11, 10}, {1, 16, 15}};
  for (int reel = 0; reel < 3; ++reel)
    for (int row = 0; row < 3; ++row) a->LAST_DEME[reel][row] = deme[reel][row];

  // 1800 balls over 120 spins: 250 / 15; one hit in 120 spins; -1800 + 2400 (a bamboo bonus) + 40.
  const Panel shown{"1", "20", "120", "16.7", "1", "120", "+", "640"};
  EXPECT_EQ(Read(a), shown);
  EXPECT_EQ(Colour(a, 54527), "(0,204,255)");
  // 1800 x 0.7 s + 180 s for the payout = 1440 s after 09:00; 18:00 is 30960 s away.
  EXPECT_EQ(a->CALC_TIME_STAMP(), "AM 09:24");
  EXPECT_EQ(a->CALC_TIME_STAMP_REMAIN(), "残 8h 36m");
  const std::vector<PlayProbe::UniquePoint> thinned = a->VC_T;
  const std::vector<int> block = a->VC_100;
  const int samples = a->LATEST_H_CNT_SZ;

  a->VPLAY_BG_JOB();
  EXPECT_EQ(first->pendingCount(), 0u);

  std::shared_ptr<pv::SqliteStore> reopened(pv::SqliteStore::open(file));
  ASSERT_TRUE(reopened);
  stage.useStore(reopened);
  PlayProbe* b = stage.startPlay(m);
  ASSERT_TRUE(b);
  EXPECT_EQ(b->SYS_DATA_ATARI_NUM[m], 1);
  EXPECT_EQ(b->SYS_DATA_K_NUM[m], 20);
  EXPECT_EQ(b->SYS_DATA_TTL_K_NUM[m], 120);
  EXPECT_EQ(b->SYS_DATA_SADAMA_NUM[m], 640);
  EXPECT_EQ(b->SYS_DATA_SADAMA_SYOUHI_NUM[m], 1800);
  EXPECT_EQ(b->SYS_DATA_HORYU_REN_NUM[m], 1);
  EXPECT_EQ(b->SYS_DATA_HORYU_REN_NUM_MAX[m], 1);
  EXPECT_EQ(b->SYS_DATA_YAMI_CUT_NUM[m], 1);
  EXPECT_EQ(b->DIN_LAMP_PIKA_NUM_MJ, 4);  // the running spin comes back as a lamp
  EXPECT_EQ(b->LAMP_NO_CNTDOWN_FLG, 0);
  EXPECT_EQ(b->PIN_MAN_SOU_TYPE_BF, 2);
  for (int reel = 0; reel < 3; ++reel)
    for (int row = 0; row < 3; ++row) EXPECT_EQ(b->LAST_DEME[reel][row], deme[reel][row]) << reel << "," << row;
  EXPECT_EQ(b->BORDER_LINE_BASE, borderBase);
  EXPECT_EQ(b->BORDER_LINE_NUM, borderNum);
  EXPECT_EQ(b->SYS_MACHINE_SPEC_ATARI_KAKURITSU, 241);
  EXPECT_EQ(b->VC_T, thinned);
  EXPECT_EQ(b->VC_100, block);
  EXPECT_EQ(b->LATEST_H_CNT_SZ, samples);
  EXPECT_EQ(Read(b), shown);
  // The clock is rebuilt from the balls alone: the earlier visit's payout is not counted again.
  EXPECT_EQ(b->CALC_TIME_STAMP(), "AM 09:21");
  EXPECT_EQ(b->CALC_TIME_STAMP_REMAIN(), "残 8h 39m");
}

enum class SavePath { Background, Collection, Leaving };

// The gates of the spin-limited modes, and a hit on the limit's spin saved before the machine has
// returned to normal play, through each way a save happens.
TEST_F(PlayLayerTest, ResumeGatesAndTheBonusEndingWindow) {
  struct Case {
    int mode, spin;  // the spin since the bonus that has just stopped
    bool hit;        // it stopped on a hit, whose bonus is still running at the save
    SavePath path;
    bool resumed;
    Panel after;  // the new visit's panel
    int lamps;
  };
  const Panel fresh{"0", "0", "0", "0.0", "0", "  0", " ", "0"};
  const Case cases[] = {
      {0, 49, false, SavePath::Background, true, {"0", "49", "49", "0.0", "0", " 49", " ", "0"}, 2},
      {0, 50, false, SavePath::Background, false, fresh, 0},
      {5, 3, false, SavePath::Leaving, true, {"0", "3", "3", "0.0", "0", "  3", " ", "0"}, 2},
      {5, 4, false, SavePath::Leaving, false, fresh, 0},
      // The hit is counted and its bonus credited in the store; no lamp for the bonus's own spin.
      {0, 50, true, SavePath::Background, true, {"1", "0", "50", "0.0", "1", " 50", "+", "2300"}, 1},
      {0, 50, true, SavePath::Collection, true, {"1", "0", "50", "0.0", "1", " 50", "+", "2300"}, 1},
      {5, 4, true, SavePath::Leaving, true, {"1", "0", "4", "0.0", "1", "  4", "+", "2300"}, 1},
      {5, 4, true, SavePath::Collection, true, {"1", "0", "4", "0.0", "1", "  4", "+", "2300"}, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "mode " << c.mode << " spin " << c.spin << " hit " << c.hit << " path "
                                    << static_cast<int>(c.path));
    stage.useStore(std::make_shared<pv::MemoryStore>());
    const int m = c.mode;
    PlayProbe* a = stage.startPlay(m);
    ASSERT_TRUE(a);
    a->SYS_DATA_K_NUM[m] = c.spin - 1;
    a->SYS_DATA_TTL_K_NUM[m] = c.spin - 1;
    a->DIN_LAMP_PIKA_NUM_MJ = 1;
    a->NOW_KAITEN_FLG = 1;
    CountSpin(a, m);
    if (c.hit) a->SYS_BONUS_SPIN_START();
    const int flushes = static_cast<pv::MemoryStore&>(*stage.store).flushCount();
    switch (c.path) {
      case SavePath::Background: a->VPLAY_BG_JOB(); break;
      case SavePath::Collection:
        a->ZUKAN_FUNC_OPEN_FLG = 1;
        a->PUSHSCENE_ZUKAN();
        break;
      case SavePath::Leaving: a->POPSCENE_MJ(); break;
    }
    EXPECT_GT(static_cast<pv::MemoryStore&>(*stage.store).flushCount(), flushes);
    // The running game in memory is untouched by the save.
    EXPECT_EQ(a->SYS_DATA_K_NUM[m], c.spin);
    EXPECT_EQ(a->SYS_DATA_ATARI_NUM[m], 0);
    EXPECT_EQ(a->SYS_DATA_SADAMA_NUM[m], 0);
    EXPECT_EQ(a->BONUS_NOW_FLG, c.hit ? 1 : 0);

    PlayProbe* b = stage.startPlay(m);
    ASSERT_TRUE(b);
    EXPECT_EQ(Read(b), c.after);
    EXPECT_EQ(b->DIN_LAMP_PIKA_NUM_MJ, c.lamps);
    EXPECT_EQ(b->SYS_DATA_TTL_K_NUM[m], c.resumed ? c.spin : 0);
  }
}

TEST_F(PlayLayerTest, LaunchesChargeTheBorderLineAndTurnTheDisplay) {
  const int m = 1;
  PlayProbe* p = stage.startPlay(m);
  ASSERT_TRUE(p);
  // With a border line of 1 a launch costs exactly one ball.
  p->BORDER_LINE_NUM = 1;
  p->SYS_DATA_SADAMA_NUM[m] = 3;
  struct Step {
    const char* sign;
    const char* number;
    const char* colour;
  };
  const Step steps[] = {{"+", "2", "(0,204,255)"},
                        {"+", "1", "(0,204,255)"},
                        {" ", "0", "(255,0,255)"},
                        {"-", "1", "(255,0,255)"},
                        {"-", "2", "(255,0,255)"}};
  for (const auto& s : steps) {
    p->SYS_RENEW_SADAMA_NUM(m);
    EXPECT_EQ(PlayStage::Text(p, 54528), s.sign);
    EXPECT_EQ(PlayStage::Text(p, 54527), s.number);
    EXPECT_EQ(Colour(p, 54528), s.colour);
    EXPECT_EQ(Colour(p, 54527), s.colour);
  }
  EXPECT_EQ(p->SYS_DATA_SADAMA_SYOUHI_NUM[m], 5);
  EXPECT_EQ(p->TIME_STAMP, 3);  // 5 x 0.7 s

  // A drawn machine: each charge lies in 1 to 2 x 14 - 1 and the clock follows the consumption.
  p->BORDER_LINE_NUM = 14;
  int consumed = p->SYS_DATA_SADAMA_SYOUHI_NUM[m];
  for (int i = 0; i < 300; ++i) {
    p->SYS_RENEW_SADAMA_NUM(m);
    const int charge = p->SYS_DATA_SADAMA_SYOUHI_NUM[m] - consumed;
    consumed += charge;
    ASSERT_GE(charge, 1);
    ASSERT_LE(charge, 27);
  }
  EXPECT_EQ(p->SYS_DATA_SADAMA_NUM[m], 3 - consumed);
  EXPECT_EQ(PlayStage::Text(p, 54527), std::to_string(consumed - 3));
  EXPECT_EQ(p->TIME_STAMP, consumed * 7 / 10);
}

TEST_F(PlayLayerTest, PayoutCountsUpInFivesThenShowsTheSettledDifference) {
  const int m = 0;
  PlayProbe* p = stage.startPlay(m);
  ASSERT_TRUE(p);
  p->SYS_DATA_SADAMA_NUM[m] = -120;
  p->SYS_BONUS_SPIN_START();
  p->SYS_BONUS_PAYOUT_START();
  struct Ball {
    int n;
    const char* sign;
    const char* number;
    const char* colour;
  };
  const Ball balls[] = {{1, "-", "115", "(255,0,255)"},
                        {23, "-", "5", "(255,0,255)"},
                        {24, " ", "0", "(255,0,255)"},
                        {25, "+", "5", "(0,204,255)"},
                        {460, "+", "2180", "(0,204,255)"}};
  int paid = 0;
  for (const auto& b : balls) {
    for (; paid < b.n; ++paid) p->SYS_BONUS_COUNT_UP_SADAMA_NUM(m);
    EXPECT_EQ(PlayStage::Text(p, 54528), b.sign) << b.n;
    EXPECT_EQ(PlayStage::Text(p, 54527), b.number) << b.n;
    EXPECT_EQ(Colour(p, 54527), b.colour) << b.n;
  }
  EXPECT_EQ(p->SYS_DATA_SADAMA_NUM[m], -120);  // the difference waits for the end of the payout
  p->PlayRecords::SYS_BONUS_PAYOUT_END(*stage.store, 33);
  p->SYS_RENEW_SADAMA_NUM_ONLY_DSP(m);
  EXPECT_EQ(PlayStage::Text(p, 54527), "2213");
}

TEST_F(PlayLayerTest, SpinsHitsAndRatesOnThePanel) {
  const int m = 2;
  PlayProbe* p = stage.startPlay(m);
  ASSERT_TRUE(p);
  EXPECT_EQ(Read(p), (Panel{"0", "0", "0", "0.0", "0", "  0", " ", "0"}));
  struct Colours {
    int tag;
    const char* rgb;
  };
  const Colours colours[] = {{54520, "(255,0,100)"}, {54521, "(0,255,0)"},   {54522, "(0,255,0)"},
                             {54523, "(255,255,0)"}, {54524, "(255,140,0)"}, {54525, "(255,140,0)"},
                             {54526, "(255,140,0)"}, {54527, "(255,0,255)"}, {54528, "(255,0,255)"}};
  for (const auto& c : colours) EXPECT_EQ(Colour(p, c.tag), c.rgb) << c.tag;

  p->SYS_DATA_SADAMA_SYOUHI_NUM[m] = 1000;
  for (int i = 0; i < 72; ++i) CountSpin(p, m);
  EXPECT_EQ(Read(p), (Panel{"0", "72", "72", "18.0", "0", " 72", " ", "0"}));
  p->SYS_BONUS_SPIN_START();
  p->SYS_RENEW_ATARI_NUM(m);
  EXPECT_EQ(Read(p), (Panel{"1", "72", "72", "18.0", "1", " 72", " ", "0"}));
  p->SYS_BONUS_SPIN_END();
  EXPECT_EQ(Read(p), (Panel{"1", "0", "72", "18.0", "1", " 72", " ", "0"}));
  for (int i = 0; i < 928; ++i) CountSpin(p, m);
  p->SYS_RENEW_ATARI_NUM(m);
  p->SYS_RENEW_ATARI_NUM(m);
  // 1000 spins, 3 hits; 1000 balls over 1000 spins.
  EXPECT_EQ(Read(p), (Panel{"3", "928", "1000", "250.0", "1", "333", " ", "0"}));
  // More digits than the ghost has: nothing is cut.
  p->SYS_DATA_K_NUM[m] = 12344;
  p->SYS_RENEW_KAITEN_NUM(m);
  EXPECT_EQ(PlayStage::Text(p, 54521), "12345");
}

TEST_F(PlayLayerTest, AMissingLabelSkipsOnlyItsOwnDisplay) {
  const int m = 4;
  PlayProbe* p = stage.startPlay(m);
  ASSERT_TRUE(p);
  p->removeChildByTag(54528);  // the sign
  p->removeChildByTag(54526);  // the probability's numerator
  p->BORDER_LINE_NUM = 1;
  p->SYS_RENEW_SADAMA_NUM(m);
  CountSpin(p, m);
  EXPECT_EQ(p->SYS_DATA_SADAMA_NUM[m], -1);
  EXPECT_EQ(PlayStage::Text(p, 54527), "0");    // the number waits for its sign
  EXPECT_EQ(PlayStage::Text(p, 54524), "  0");  // the fraction shows whole or not at all
  EXPECT_EQ(PlayStage::Text(p, 54522), "1");
  EXPECT_EQ(PlayStage::Text(p, 54523), "250.0");
  p->SYS_INIT_DISP_ALL(m);
  EXPECT_EQ(PlayStage::Text(p, 54521), "1");
}

// Every label of the panel on a 640 x 1136 window: the top bar is 120 high with its lower edge at
// 916, so the rows stand at 983.2, 952 and 922.
TEST_F(PlayLayerTest, PanelLabelsAsBuilt) {
  stage.store->setIntegerForKey("setting_lang_type", 2);
  PlayProbe* p = stage.startPlay(1);
  ASSERT_TRUE(p);
  struct Row {
    int tag;
    const char* text;  // ghosts and captions keep their build text; live labels are checked elsewhere
    const char* font;
    float size, x, y;
    const char* rgb;
  };
  const char* A = "fonts/7barPBd.TTF";
  const char* B = "fonts/Let_s_go_Digital_Regular.ttf";
  const char* C = "ArialRoundedMTBold";
  const Row rows[] = {
      {54510, "000", A, 40.8f, 217.6f, 983.2f, "(80,80,80)"},
      {54520, nullptr, A, 40.8f, 217.6f, 983.2f, nullptr},
      {54500, "HIT", C, 24.0f, 128.0f, 986.8f, "(255,255,255)"},
      {54511, "0000", A, 43.2f, 550.4f, 983.2f, "(80,80,80)"},
      {54521, nullptr, A, 43.2f, 550.4f, 983.2f, nullptr},
      {54501, "CNT", C, 24.0f, 448.0f, 986.8f, "(255,255,255)"},
      {54512, "00000", A, 36.0f, 550.4f, 952.0f, "(80,80,80)"},
      {54522, nullptr, A, 36.0f, 550.4f, 952.0f, nullptr},
      {54502, "CNT ALL", C, 13.68f, 454.4f, 954.7f, "(255,255,255)"},
      {54513, "00.0", A, 31.2f, 537.6f, 922.0f, "(80,80,80)"},
      {54523, nullptr, A, 31.2f, 537.6f, 922.0f, nullptr},
      {54503, "ROLL R.", C, 14.4f, 454.4f, 924.7f, "(255,255,255)"},
      {54514, "000", A, 36.0f, 236.8f, 952.0f, "(80,80,80)"},
      {54524, nullptr, A, 36.0f, 236.8f, 952.0f, nullptr},
      {54515, "/", B, 40.8f, 181.76f, 952.0f, "(80,80,80)"},
      {54525, "/", B, 40.8f, 181.76f, 952.0f, "(255,140,0)"},
      {54516, "0", A, 36.0f, 158.72f, 952.0f, "(80,80,80)"},
      {54526, nullptr, A, 36.0f, 158.72f, 952.0f, nullptr},
      {54504, "RATE", C, 17.28f, 128.0f, 954.88f, "(255,255,255)"},
      {54517, "000000", A, 28.8f, 236.8f, 922.0f, "(80,80,80)"},
      {54527, nullptr, A, 28.8f, 236.8f, 922.0f, nullptr},
      {54518, "+", B, 45.6f, 145.92f, 915.16f, "(80,80,80)"},
      {54528, nullptr, B, 45.6f, 145.92f, 915.16f, nullptr},
      {54505, "BALL ", C, 16.512f, 128.0f, 924.88f, "(255,255,255)"},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.tag);
    auto* label = dynamic_cast<pv::Label*>(p->getChildByTag(r.tag));
    ASSERT_TRUE(label);
    if (r.text) {
      EXPECT_EQ(label->getString(), r.text);
    }
    if (r.rgb) {
      EXPECT_EQ(Rgb(label->getColor()), r.rgb);
    }
    EXPECT_EQ(label->getSystemFontName(), r.font);
    EXPECT_NEAR(label->getSystemFontSize(), r.size, 1e-3);
    EXPECT_NEAR(label->getPosition().x, r.x, 1e-3);
    EXPECT_NEAR(label->getPosition().y, r.y, 1e-3);
    EXPECT_EQ(label->getLocalZOrder(), r.tag);
    EXPECT_EQ(label->getAnchorPoint().x, 1.0f);
    EXPECT_EQ(label->getAnchorPoint().y, 0.0f);
    EXPECT_EQ(label->getOpacity(), 255);
    const bool caption = r.font == C;
    EXPECT_EQ(label->getHorizontalAlignment(), caption ? pv::TextHAlignment::CENTER : pv::TextHAlignment::LEFT);
    EXPECT_EQ(label->getVerticalAlignment(), pv::TextVAlignment::TOP);
  }
}

// Ghost digits, the slash and the sign keep clear of each other and of the captions on their row,
// in every language: the digit faces must be narrow enough for the panel's fixed places.
TEST_F(PlayLayerTest, PanelInkStaysApartOnEachRow) {
  struct Ink {
    float left, right;
    int tag;
  };
  for (int lang = 1; lang <= 4; ++lang) {
    SCOPED_TRACE("lang " + std::to_string(lang));
    stage.useStore(std::make_shared<pv::MemoryStore>());
    stage.store->setIntegerForKey("setting_lang_type", lang);
    PlayProbe* p = stage.startPlay(1);
    ASSERT_TRUE(p);
    std::vector<Ink> rows[3];
    const DigitPanelLabel* labels = DigitPanelText::LABELS();
    for (int i = 0; i < DigitPanelText::kLabelCount; ++i) {
      const DigitPanelLabel& d = labels[i];
      if (d.kind == DigitPanelLabel::Live) continue;  // they sit on their ghosts
      auto* label = dynamic_cast<pv::Label*>(p->getChildByTag(d.tag));
      ASSERT_TRUE(label) << d.tag;
      if (d.tag == 54518) label->setString("-");  // the sign's widest face
      label->updateTexture();
      pv::Texture2D* t = label->getTexture();
      ASSERT_TRUE(t) << d.tag;
      int left = -1, right = -1;
      for (int x = 0; x < t->getPixelsWide(); ++x)
        for (int y = 0; y < t->getPixelsHigh(); ++y)
          if ((t->pixelRGBA(x, y) & 0xFF) > 60) {
            if (left < 0) left = x;
            right = x;
            break;
          }
      ASSERT_GE(left, 0) << d.tag << " draws no ink";
      float x0 = label->getBoundingBox().origin.x;
      rows[d.row].push_back({x0 + left, x0 + right + 1, d.tag});
    }
    for (auto& row : rows) {
      std::sort(row.begin(), row.end(), [](const Ink& a, const Ink& b) { return a.left < b.left; });
      for (size_t k = 1; k < row.size(); ++k)
        EXPECT_LE(row[k - 1].right, row[k].left)
            << row[k - 1].tag << " reaches " << row[k - 1].right << ", " << row[k].tag << " starts at " << row[k].left;
    }
  }
}

TEST_F(PlayLayerTest, CaptionsInEveryLanguage) {
  struct Row {
    int lang;
    const char* text[6];  // hits, spins, total, rate, probability, difference
    float size[6];        // English shrinks four of them
  };
  const float plain[6] = {24, 24, 18, 18, 19.2f, 19.2f};
  const Row rows[] = {
      {1, {"当", "回転", "総回転", "回転率", "確率", "差玉"}, {}},
      {2, {"HIT", "CNT", "CNT ALL", "ROLL R.", "RATE", "BALL "}, {24, 24, 13.68f, 14.4f, 17.28f, 16.512f}},
      {3, {"命中", "迴轉", "總迴轉", "迴轉率", "確率", "差球"}, {}},
      {4, {"命中", "回转", "总回转", "回转率", "确率", "差球"}, {}},
      {0, {"命中", "回转", "总回转", "回转率", "确率", "差球"}, {}},
      {9, {"命中", "回转", "总回转", "回转率", "确率", "差球"}, {}},
  };
  const int tags[6] = {54500, 54501, 54502, 54503, 54504, 54505};
  for (const auto& r : rows) {
    stage.useStore(std::make_shared<pv::MemoryStore>());
    stage.store->setIntegerForKey("setting_lang_type", r.lang);
    PlayProbe* p = stage.startPlay(0);
    ASSERT_TRUE(p);
    for (int i = 0; i < 6; ++i) {
      auto* label = dynamic_cast<pv::Label*>(p->getChildByTag(tags[i]));
      ASSERT_TRUE(label) << tags[i];
      EXPECT_EQ(label->getString(), r.text[i]) << "lang " << r.lang;
      EXPECT_NEAR(label->getSystemFontSize(), r.lang == 2 ? r.size[i] : plain[i], 1e-3) << "lang " << r.lang;
    }
  }
}

TEST_F(PlayLayerTest, ClockTextsFollowTheModeAndTheLanguage) {
  struct Case {
    int mode, lang, launches, payouts;
    const char* time;
    const char* remain;
  };
  // One ball per launch: 0.7 s each, 180 s per payout update.
  const Case cases[] = {
      {1, 1, 0, 0, "AM 09:00", "残 3h 0m"},        {1, 2, 15429, 0, "PM 12:00", "LIMIT 0h 0m"},
      {2, 2, 100, 1, "AM 09:04", "LIMIT 5h 56m"},  // 250 s: 5 h 55 min 50 s left, rounded up
      {4, 3, 0, 2, "AM 09:06", "剩餘 12h 54m"},    {3, 4, 0, 0, "AM 09:00", "剩余 9h 0m"},
      {0, 1, 20000, 0, "PM 12:53", "残 0h 0m"},  // no closing: the text runs on
      {5, 2, 20000, 0, "PM 12:00", "LIMIT 0h 0m"},
  };
  for (const auto& c : cases) {
    stage.useStore(std::make_shared<pv::MemoryStore>());
    stage.store->setIntegerForKey("setting_lang_type", c.lang);
    PlayProbe* p = stage.startPlay(c.mode);
    ASSERT_TRUE(p);
    p->BORDER_LINE_NUM = 1;
    for (int i = 0; i < c.launches; ++i) p->SYS_RENEW_SADAMA_NUM(c.mode);
    for (int i = 0; i < c.payouts; ++i) p->SYS_UPDATE_SADAMA_DATA(c.mode, 0, 2);
    EXPECT_EQ(p->CALC_TIME_STAMP(), c.time) << "mode " << c.mode;
    EXPECT_EQ(p->CALC_TIME_STAMP_REMAIN(), c.remain) << "mode " << c.mode;
  }
}

TEST_F(PlayLayerTest, FreezeDarkPhaseHidesNumbersGraphAndLitLamps) {
  PlayProbe* p = stage.startPlay(0);
  ASSERT_TRUE(p);
  pv::TextureCache* cache = stage.director->getTextureCache();
  pv::Texture2D* on = cache->addImage("LAMP_IMG_RIDER_ON.png");
  pv::Texture2D* off = cache->addImage("LAMP_IMG_RIDER_OFF.png");
  ASSERT_TRUE(on && off);
  // Stand-ins for the board's hold lamps and the graph's canvas, where their builders put them.
  p->LAMP_NUM = 4;
  pv::Sprite* lamps[4];
  for (int i = 0; i < 4; ++i) {
    if (pv::Node* old = p->getChildByTag(160040 + i)) p->removeChild(old, true);
    lamps[i] = pv::Sprite::createWithTexture(i < 3 ? on : off);
    lamps[i]->setOpacity(90);
    p->addChild(lamps[i], 160040 + i, 160040 + i);
  }
  if (pv::Node* old = p->getChildByTag(274003)) p->removeChild(old, true);
  pv::Sprite* graph = pv::Sprite::create();
  p->addChild(graph, 274003, 274003);
  graph->addChild(pv::Sprite::create(), 1, 1);
  p->DIN_LAMP_PIKA_NUM_MJ = 3;

  const int live[9] = {54520, 54521, 54522, 54523, 54524, 54525, 54526, 54527, 54528};
  const int fixed[3] = {54510, 54500, 54518};  // a ghost, a caption, the sign's ghost
  p->FREEZE_ALL_TOUMEI();
  for (int tag : live) EXPECT_EQ(p->getChildByTag(tag)->getOpacity(), 0) << tag;
  for (int tag : fixed) EXPECT_EQ(p->getChildByTag(tag)->getOpacity(), 255) << tag;
  EXPECT_EQ(graph->getChildByTag(1), nullptr);
  EXPECT_EQ(p->getChildByTag(274003), graph);
  for (pv::Sprite* lamp : lamps) {
    EXPECT_EQ(lamp->getTexture(), off);
    EXPECT_EQ(lamp->getOpacity(), 255);
  }
  // Counters keep counting while hidden.
  p->SYS_RENEW_KAITEN_NUM(0);
  p->FREEZE_ALL_TOUMEI();  // twice is the same as once

  p->FREEZE_ALL_FUTOUMEI();
  for (int tag : live) EXPECT_EQ(p->getChildByTag(tag)->getOpacity(), 255) << tag;
  EXPECT_EQ(PlayStage::Text(p, 54521), "1");
  for (int i = 0; i < 4; ++i) EXPECT_EQ(lamps[i]->getTexture(), i < 3 ? on : off) << i;
  p->DIN_LAMP_PIKA_NUM_MJ = 0;
  p->FREEZE_ALL_FUTOUMEI();
  for (pv::Sprite* lamp : lamps) EXPECT_EQ(lamp->getTexture(), off);
  // Without lamps, graph or labels nothing is touched and nothing fails.
  p->removeAllChildren();
  p->FREEZE_ALL_TOUMEI();
  p->FREEZE_ALL_FUTOUMEI();
}

}  // namespace
