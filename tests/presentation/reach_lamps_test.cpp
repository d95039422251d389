// Reach lamps: their build, where they stand and which of them look lit after a reach, its end and a
// hit, and the blink's stop.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "platform/physics_body.h"
#include "presentation_fixture.h"

namespace {

// Drives the six reach lamps of a running play layer and compares the outcome with short strings,
// one letter per lamp, the left side before the bar and the right side after it. SetReach plants
// the reel tables, the tests call the slide, hit or blink methods and let time run, and then
// Places reads the positions while Looks reads pictures and overlay opacity. Lamp state carries
// over between the cases of a loop, so each case ends by sending the lamps back out.
class ReachLampsTest : public PresentationFixture {
 protected:
  // Puts a stop table that gives the reach pattern (left and right columns agreeing on the rows).
  void SetReach(int pattern) {
    // The first index is the column and the second the row from the top. All nine numbers differ,
    // so left and right agree nowhere until a case copies one across: pattern 1 makes the right
    // column 1, 8, 9 against 1, 2, 3 on the left, a match on the top row alone.
    int t[3][3] = {{1, 2, 3}, {4, 5, 6}, {7, 8, 9}};
    switch (pattern) {
      case 1: t[2][0] = t[0][0]; break;  // top
      case 2: t[2][2] = t[0][2]; break;  // bottom
      // The right column becomes 3, 2, 1 against 1, 2, 3 on the left: the 2s meet in the middle
      // row, the 1s join top left to bottom right, and the 3s join bottom left to top right.
      case 3:                            // middle and both diagonals
        t[2][1] = t[0][1];
        t[2][0] = t[0][2];
        t[2][2] = t[0][0];
        break;
      case 4: t[2][1] = t[0][1]; break;  // middle alone: pattern 0
      default: break;
    }
    for (int r = 0; r < 3; ++r)
      for (int c = 0; c < 3; ++c) play_->REEL_NO_TBL[r][c] = play_->REEL_NO_TBL_STOP[r][c] = t[r][c];
  }
  pv::Sprite* Lamp(int side, int row) const {
    return side == 0 ? play_->REACH_LAMP_LFT_Sp[row] : play_->REACH_LAMP_RIG_Sp[row];
  }
  pv::Sprite* Overlay(int side, int row) const {
    return side == 0 ? play_->REACH_LAMP_LFT_ON_Sp[row] : play_->REACH_LAMP_RIG_ON_Sp[row];
  }
  // "B" for a blue lamp whose overlay shows its lit picture, "b" for one that looks unlit; left then
  // right, top down.
  std::string Looks() const {
    std::string s;
    for (int side = 0; side < 2; ++side)
      for (int row = 0; row < 3; ++row) {
        const std::string lamp = Picture(Lamp(side, row)), over = Picture(Overlay(side, row));
        EXPECT_NE(lamp.find("_OFF"), std::string::npos) << "a lamp itself always shows its unlit picture";
        const char colour = lamp.size() > 7 ? lamp[7] : '?';
        EXPECT_EQ(over.substr(0, 8), lamp.substr(0, 8)) << "overlay and lamp share side and colour";
        // Both conditions are needed: after a hit even the unlit lamps have overlays at full
        // opacity, and a lit picture at opacity 0 can't be seen.
        const bool lit = over.find("_OFF") == std::string::npos && Overlay(side, row)->getOpacity() > 0;
        s += lit ? colour : static_cast<char>(colour - 'A' + 'a');
        if (row == 2 && side == 0) s += '|';
      }
    return s;
  }
  // "I" for a lamp at its shown x, "O" at its hidden x.
  std::string Places() const {
    std::string s;
    for (int side = 0; side < 2; ++side)
      for (int row = 0; row < 3; ++row) {
        const float x = Lamp(side, row)->getPositionX();
        const float in = side == 0 ? play_->REACH_LAMP_X_LFT_IN : play_->REACH_LAMP_X_RIG_IN;
        const float out = side == 0 ? play_->REACH_LAMP_X_LFT_OUT : play_->REACH_LAMP_X_RIG_OUT;
        // A lamp caught between its two places gives '?', so an unfinished slide fails the
        // comparison instead of passing for either place.
        s += std::fabs(x - in) < 0.01f ? 'I' : std::fabs(x - out) < 0.01f ? 'O' : '?';
        if (row == 2 && side == 0) s += '|';
      }
    return s;
  }
};

TEST_F(ReachLampsTest, BuildParksSixUnlitLampsOutsideWithStaticBodies) {
  EXPECT_FLOAT_EQ(play_->REACH_LAMP_X_LFT_IN, 0.16f * 160);
  EXPECT_FLOAT_EQ(play_->REACH_LAMP_X_RIG_IN, 640 - 0.16f * 160);
  EXPECT_FLOAT_EQ(play_->REACH_LAMP_X_LFT_OUT, -160);
  EXPECT_FLOAT_EQ(play_->REACH_LAMP_X_RIG_OUT, 800);
  EXPECT_EQ(Places(), "OOO|OOO");
  EXPECT_EQ(Looks(), "byp|byp") << "standard layout";
  for (int side = 0; side < 2; ++side)
    for (int row = 0; row < 3; ++row) {
      pv::Sprite* lamp = Lamp(side, row);
      ASSERT_NE(lamp, nullptr);
      EXPECT_EQ(lamp->getTag(), (side == 0 ? 160110 : 160120) + row);
      EXPECT_FLOAT_EQ(lamp->getPositionY(), play_->REACH_LAMP_Y[row]);
      EXPECT_FLOAT_EQ(lamp->getScale(), 160.0f / 300);
      EXPECT_EQ(Overlay(side, row)->getOpacity(), 0);
      EXPECT_EQ(Overlay(side, row)->getParent(), lamp);
      pv::Sprite* copy = side == 0 ? play_->REACH_LAMP_LFT_BODY_Sp[row] : play_->REACH_LAMP_RIG_BODY_Sp[row];
      ASSERT_NE(copy, nullptr);
      EXPECT_EQ(copy->getTag(), (side == 0 ? 160150 : 160160) + row);
      EXPECT_EQ(copy->getOpacity(), 0);
      EXPECT_FLOAT_EQ(copy->getRotation(), side == 0 ? 5 : -5);
      pv::PhysicsBody* body = copy->getPhysicsBody();
      ASSERT_NE(body, nullptr);
      EXPECT_FALSE(body->isDynamic());
      EXPECT_FLOAT_EQ(body->getMass(), 1);
      EXPECT_GT(body->getLiveShapeCount(), 0u) << "in the scene's world while the lamp is out of sight";
    }
}

TEST_F(ReachLampsTest, ReachSlidesInLitByPatternAndOutInTheLayoutOfItsKind) {
  // In reach 3 both ends of a diagonal share a colour, hence BYP on the left against PYB on the
  // right. Reaches 1 and 2 park in the straight layout, the others in the crossed one.
  struct Case {
    int reach;          // stop table (4: middle row alone)
    const char* shown;  // after the slide-in, overlays at their lit opacity
    const char* after;  // pictures after the slide-out
  } cases[] = {
      {1, "Byp|Byp", "byp|byp"}, {2, "byP|byP", "byp|byp"}, {3, "BYP|PYB", "byp|pyb"},
      {4, "byp|byp", "byp|pyb"}, {0, "byp|byp", "byp|pyb"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.reach);
    SetReach(c.reach);
    play_->LAMP_APEAR_ANIMATION(1);
    RunFor(1.1);
    EXPECT_EQ(Places(), "III|III");
    play_->LAMP_CHIKA_STOP();  // the overlays come back to full opacity only with a picture change
    // The pattern is read back from the planted table, not taken from the case, so GET_REACH_PTN
    // is tested too. For reach 4 it has to give 0, which lights no lamp.
    play_->CHANGE_LAMP_IMG_FOR_RPTN(play_->GET_REACH_PTN());
    EXPECT_EQ(Looks(), c.shown);
    play_->LAMP_DISAPEAR_ANIMATION(1);
    RunFor(1.1);
    EXPECT_EQ(Places(), "OOO|OOO");
    EXPECT_EQ(Looks(), std::string(c.after));
  }
}

TEST_F(ReachLampsTest, HitKeepsTheTwoLampsOfItsLineLitInOneColour) {
  struct Case {
    int line;
    const char* places;
    const char* looks;
  } cases[] = {
      {0, "IOO|IOO", "Byp|Byp"}, {1, "OIO|OIO", "bYp|pYb"}, {2, "OOI|OOI", "byP|byP"},
      {3, "OOI|IOO", "byP|Pyb"}, {4, "IOO|OOI", "Byp|pyB"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    play_->ATARI_PTN_BF = c.line;
    // No reach is shown first, so the lamps are still parked and this call alone has to bring the
    // line's two lamps to their shown places.
    play_->LAMP_DISAPEAR_ANIMATION_HIT(3);
    RunFor(3.1);
    EXPECT_EQ(Places(), c.places);
    EXPECT_EQ(Looks(), c.looks);
    for (int side = 0; side < 2; ++side)
      for (int row = 0; row < 3; ++row) {
        EXPECT_EQ(Overlay(side, row)->getOpacity(), 255) << "lit and steady";
        EXPECT_EQ(Overlay(side, row)->getActionByTag(PlayProbe::kLampBlinkAction), nullptr);
      }
    // Parks the two lamps that stayed, so that the next line again starts with all six outside.
    play_->LAMP_DISAPEAR_ANIMATION_DELAY(0);
    RunFor(3.1);
    EXPECT_EQ(Places(), "OOO|OOO");
  }
}

TEST_F(ReachLampsTest, UnknownHitLineChangesNoPicture) {
  // A known line first gives the pictures a state that differs from the built one; the log is then
  // cleared so that the count covers the call with -1 alone.
  play_->CHANGE_LAMP_IMG_FOR_ATARI_PTN(0);
  log_.Clear();
  play_->CHANGE_LAMP_IMG_FOR_ATARI_PTN(-1);
  EXPECT_EQ(Looks(), "Byp|Byp");
  EXPECT_EQ(log_.Count("CHANGE_LAMP_IMG_FOR_ATARI_PTN  -1:ハズレ など状態異常 _/_/_/_/_/"), 1);
}

TEST_F(ReachLampsTest, StopEndsEveryBlinkStartedBeforeIt) {
  play_->LAMP_CHIKA_CHIKA1();
  play_->LAMP_CHIKA_CHIKA2();
  // The second start comes while the first is still running, so a stop that ended a single action
  // per overlay could leave a blink behind.
  play_->LAMP_CHIKA_CHIKA2();
  RunFor(0.2);
  play_->LAMP_CHIKA_STOP();
  RunFor(0.5);
  for (int side = 0; side < 2; ++side)
    for (int row = 0; row < 3; ++row) {
      EXPECT_EQ(Overlay(side, row)->getActionByTag(PlayProbe::kLampBlinkAction), nullptr);
      EXPECT_EQ(Overlay(side, row)->getOpacity(), 0);
    }
}

}  // namespace
