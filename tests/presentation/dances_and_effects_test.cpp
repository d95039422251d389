// Lamp dances (first picture sets, stops and cancelled wave starters) and the particle effects on
// their holders.
#include <gtest/gtest.h>

#include <set>

#include "platform/particle_system.h"
#include "presentation_fixture.h"

namespace {

// Checks two kinds of timed scenery by starting it on play_, letting RunFor move time on and
// reading positions, pictures, opacities and children back. The dance tests watch six lamps, three
// rows on each of two sides, and confirm that a stop has brought them to their outer positions
// before another figure starts on them. The effect tests look up a holder by its tag and expect a
// particle system as its child. Each start there is paired with its end call, which must take the
// holder away at once.
class DancesTest : public PresentationFixture {
 protected:
  pv::Sprite* Lamp(int side, int row) const {
    return side == 0 ? play_->REACH_LAMP_LFT_Sp[row] : play_->REACH_LAMP_RIG_Sp[row];
  }
  // Takes the eighth character of each overlay's picture name, side 0 rows first and then side 1.
  // "BYBBYB" therefore reads as B, Y, B on both sides. A name too short to index gives '?', so a
  // lamp without a picture fails the comparison instead of reading past the end.
  std::string Overlays() const {
    std::string s;
    for (int side = 0; side < 2; ++side)
      for (int row = 0; row < 3; ++row) {
        const std::string p = Picture(side == 0 ? play_->REACH_LAMP_LFT_ON_Sp[row] : play_->REACH_LAMP_RIG_ON_Sp[row]);
        s += p.size() > 7 ? p[7] : '?';
      }
    return s;
  }
  bool AllOut() const {
    for (int row = 0; row < 3; ++row)
      if (std::fabs(Lamp(0, row)->getPositionX() - play_->REACH_LAMP_X_LFT_OUT) > 0.01f ||
          std::fabs(Lamp(1, row)->getPositionX() - play_->REACH_LAMP_X_RIG_OUT) > 0.01f)
        return false;
    return true;
  }
};

TEST_F(DancesTest, FiguresStartWithTheirFirstSetAndCycleOnward) {
  play_->LAMP_DANCE_HEIKOU(0.6f, 0.4f);
  RunFor(0.05);
  EXPECT_EQ(Overlays(), "BBBBBB");
  RunFor(1.8);
  EXPECT_EQ(Overlays(), "YYYYYY") << "the next set at the next cycle";
  play_->LAMP_DANCE_STOP_BONUS();
  RunFor(1.1);
  EXPECT_TRUE(AllOut());
  play_->LAMP_DANCE_ZIGZAG(0.7f, 1.5f);
  RunFor(0.05);
  EXPECT_EQ(Overlays(), "BYBBYB");
  RunFor(0.7);
  EXPECT_NEAR(Lamp(0, 0)->getPositionX(), play_->REACH_LAMP_X_LFT_IN, 0.01f);
  EXPECT_NEAR(Lamp(0, 1)->getPositionX(), play_->REACH_LAMP_X_LFT_OUT, 0.01f) << "the middle row answers";
}

TEST_F(DancesTest, StopsSendTheLampsOutAndOnlyTheFullStopEndsTheBlink) {
  play_->LAMP_DANCE_WAVE1_MAIN(0.3f, 0.9f, 1, 4);
  // Read before time moves, so the call itself must set the pictures and not a scheduled step.
  EXPECT_EQ(Overlays(), "BYPPYB");
  RunFor(0.1);
  play_->LAMP_DANCE_STOP_BONUS();  // before the later starters fire
  RunFor(1.1);
  EXPECT_TRUE(AllOut());
  // Reaches 2.2 s after the start, long enough for a starter that survived the stop to move its
  // lamp.
  RunFor(1.0);
  EXPECT_TRUE(AllOut()) << "a cancelled starter never starts its lamp";
  EXPECT_NE(play_->REACH_LAMP_LFT_ON_Sp[0]->getActionByTag(PlayProbe::kLampBlinkAction), nullptr);

  play_->LAMP_DANCE_HEIKOU(0.6f, 0.4f);
  RunFor(0.8);
  play_->LAMP_DANCE_STOP();
  RunFor(1.1);
  EXPECT_TRUE(AllOut());
  for (int row = 0; row < 3; ++row) {
    EXPECT_EQ(play_->REACH_LAMP_RIG_ON_Sp[row]->getActionByTag(PlayProbe::kLampBlinkAction), nullptr);
    EXPECT_EQ(play_->REACH_LAMP_RIG_ON_Sp[row]->getOpacity(), 0);
  }
}

class EffectsTest : public PresentationFixture {};

TEST_F(EffectsTest, FlamesBurnOnEveryCentreTileInOneKindPerSlide) {
  for (int i = 0; i < PlayProbe::kReelPiNum; ++i) {
    play_->PI_SP_CTR[i] = pv::Sprite::create("pz1.png");
    play_->addChild(play_->PI_SP_CTR[i]);
  }
  std::set<float> kinds;
  // Six seeds give both kinds a chance to turn up, because the final comparison needs the exact
  // pair of lifetimes.
  for (uint64_t seed : {1, 2, 3, 4, 5, 6}) {
    pv::SeedRandom(seed);
    play_->Start_Fire_EFFECT_CTR();
    std::set<float> lives;
    for (pv::Sprite* tile : play_->PI_SP_CTR) {
      pv::Node* holder = tile->getChildByTag(1);
      ASSERT_NE(holder, nullptr);
      EXPECT_EQ(holder->getOpacity(), 0);
      ASSERT_EQ(holder->getChildrenCount(), 1u);
      auto* fire = dynamic_cast<pv::ParticleSystem*>(holder->getChildren()[0]);
      ASSERT_NE(fire, nullptr);
      EXPECT_EQ(fire->getTotalParticles(), 2000);
      // The lifetime stands in for the kind: a set that ends with one entry means the tiles agree.
      lives.insert(fire->getLife());
    }
    EXPECT_EQ(lives.size(), 1u) << "one kind for the whole slide";
    kinds.insert(*lives.begin());
    play_->End_Fire_EFFECT_CTR();
    for (pv::Sprite* tile : play_->PI_SP_CTR) EXPECT_EQ(tile->getChildByTag(1), nullptr);
  }
  EXPECT_EQ(kinds, (std::set<float>{0.1f, 1.0f}));
}

TEST_F(EffectsTest, HandleGlowComesAndGoesOnItsHolder) {
  play_->HANDLE_AREA_X = 320;
  play_->HANDLE_AREA_Y = 200;
  play_->HANDLE_AREA_W = 200;
  play_->Start_HANDLE_EFFECT();
  pv::Node* holder = play_->getChildByTag(PlayProbe::kHandleEffectTag);
  ASSERT_NE(holder, nullptr);
  EXPECT_FLOAT_EQ(holder->getScale(), 2.2f);
  auto* glow = dynamic_cast<pv::ParticleSystem*>(holder->getChildren().at(0));
  ASSERT_NE(glow, nullptr);
  EXPECT_EQ(glow->getEmitterMode(), pv::ParticleSystem::Mode::RADIUS);
  RunFor(0.3);
  play_->End_HANDLE_EFFECT();
  EXPECT_EQ(play_->getChildByTag(PlayProbe::kHandleEffectTag), nullptr);
  // The second end call finds no holder. A count of one also shows that the first call, which had
  // a holder, did not log the miss.
  play_->End_HANDLE_EFFECT();
  EXPECT_EQ(log_.Count("End_HANDLE_EFFECT() no handle effect"), 1);
}

}  // namespace
