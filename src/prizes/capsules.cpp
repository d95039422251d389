// The gacha capsules: one drops at round 7 of a bonus in modes 0 to 3; a tap breaks it open, draws
// its prize (an animal or a tile of the mode's suit), stores it and flies it to the top bar.
#include "play/vesko_play.h"

#include <algorithm>
#include <cstdio>

#include "common/enemy_sprite.h"
#include "common/mode_rules.h"
#include "common/stored_keys.h"
#include "content/texts.h"
#include "platform/actions_ease.h"
#include "platform/actions_instant.h"
#include "platform/actions_interval.h"
#include "platform/log.h"
#include "platform/node.h"
#include "platform/physics_body.h"
#include "platform/random.h"
#include "platform/sprite.h"
#include "platform/sprite_batch_node.h"
#include "platform/store.h"

namespace {

// The colour number drawn at the drop indexes this table, and the word becomes part of the
// picture's file name, so order and spelling must match the picture files.
constexpr const char* kColourNames[7] = {"BLUE", "GREEN", "ORANGE", "PINK", "PURPLE", "RED", "YELLOW"};
// Upper limit for the stored number of opened animal capsules; GET_GACHA_ANIMAL_NO stops counting
// there.
constexpr int kAnimalCountCap = 9999999;

// Node tags of one opening, per kind.
struct OpeningTags {
  // Each tag is also used as the z-order, so the numbers fix the stacking: the dimmer lies lowest,
  // then the bottom half, the prize, the front piece and the top half. The prize therefore sits
  // inside the capsule.
  int dimmer, bottom, carrier, front, top;
};
// The two kinds share no tag, so clearing up after an animal can't remove a node of a tile's
// opening.
constexpr OpeningTags kAnimalOpening{300000, 300002, 300003, 300004, 300005};
constexpr OpeningTags kTileOpening{299999, 300012, 300013, 300014, 300015};

// Colour 5 with the part CLOSE gives CAPSULE_CLOSE_RED.png. The clamp keeps a number outside 0 to
// 6 from reading past the table.
std::string CapsulePicture(const char* part, int colour) {
  return std::string("CAPSULE_") + part + "_" + kColourNames[std::clamp(colour, 0, 6)] + ".png";
}

// A missing node is only logged, because a piece whose picture failed to load was never added to
// the layer.
void RemoveLogged(pv::Node* layer, int tag, const char* caller) {
  if (pv::Node* node = layer->getChildByTag(tag))
    node->removeFromParent();
  else
    pv::Log("VeskoPlay::%s() no node %d", caller, tag);
}

// The suit a mode collects: its flags, its size and the lock a full set lifts (null for honours).
struct SuitOfMode {
  int* flags;
  int count;
  // Points at the live lock field, so the value is read when the message is made; 1 means the mode
  // is still locked.
  const int* lock;
};

}  // namespace

// Returns 0 for no capsule, 1 for an animal and 2 for a tile. The other capsule methods use the
// same kind numbers, treating anything but 1 as a tile.
int VeskoPlay::GACHA_CAPSULE_KIND_TO_DROP() {
  switch (RulesOf(DIN_GAME_MODE).capsules) {
    case CapsuleDrops::kAnimalsOrTiles: {
      const int held =
          static_cast<int>(std::count(std::begin(SYS_G_GACHA_PIN_OPEN_FLG), std::end(SYS_G_GACHA_PIN_OPEN_FLG), 1));
      // With all nine circles held only animals drop. GET_GACHA_MAJAN_PI_NO relies on this, as it
      // hands out the circles in order and would have none left.
      if (held == 9) return 1;
      // One drop in three is an animal and two are tiles, except that animals drop until the first
      // one has been opened.
      const uint32_t r = pv::Random32() % 3u;
      return NAME_SYS_OPEN_GACHA_ANIMAL_NUM == 0 || r == 0 ? 1 : 2;
    }
    // A full set isn't looked at here, so tiles keep dropping in these modes and may repeat.
    case CapsuleDrops::kTiles: return 2;
    case CapsuleDrops::kNone: break;
  }
  return 0;
}

void VeskoPlay::SELECT_DROP_GACHA_CAPSULE() {
  const int kind = GACHA_CAPSULE_KIND_TO_DROP();
  pv::Log("VeskoPlay::SELECT_DROP_GACHA_CAPSULE() mode=%d kind=%d", DIN_GAME_MODE, kind);
  if (kind != 0) MAKE_DROP_GACHA_CAPSULE(kind);
}

void VeskoPlay::MAKE_DROP_GACHA_CAPSULE(int kind) {
  const float w = WIN_SIZE.width, h = WIN_SIZE.height;
  // The capsule is 18% of the window's width, and its picture is taken as 200 units wide. A width
  // of 640 gives a size of 115.2 and a scale of 0.576.
  GACHA_CAPSULE_SIZE = w * 0.06f * 3;
  GACHA_CAPSULE_SCALE = GACHA_CAPSULE_SIZE / 200;
  const uint32_t r51 = pv::Random32() % 51u;
  float x = 0.25f * w;
  // Until two animals have been opened the capsule falls at a quarter of the width. After that a
  // third of the drops stay there, a third fall at three quarters, and a third land in between:
  // r51 = 20 gives 0.45 of the width.
  if (NAME_SYS_OPEN_GACHA_ANIMAL_NUM > 1) {
    const uint32_t r3 = pv::Random32() % 3u;
    if (r3 == 1)
      x = 0.75f * w;
    else if (r3 == 2)
      x = (0.25f + static_cast<float>(r51) / 100) * w;
  }
  // The colour is kept per kind, because OPEN_GACHA_CAPSULE needs it later to pick halves that
  // match the closed capsule.
  const int colour = static_cast<int>(pv::Random32() % 7u);
  if (kind == 1)
    GACHA_CAPSULE_COLOR_ANIMAL = colour;
  else
    GACHA_CAPSULE_COLOR_PI = colour;

  EnemySprite* capsule = EnemySprite::create(CapsulePicture("CLOSE", colour));
  if (!capsule) {
    pv::Log("VeskoPlay::MAKE_DROP_GACHA_CAPSULE() capsule picture missing");
    return;
  }
  capsule->setScale(GACHA_CAPSULE_SCALE);
  // Starts above the top edge, so it falls into view.
  capsule->setPosition(x, 1.3f * h);
  // The real size is one and a half times the drawn size and is set separately from the scale.
  capsule->setRealSize(1.5f * GACHA_CAPSULE_SIZE, 1.5f * GACHA_CAPSULE_SIZE);
  capsule->setRotation(static_cast<float>(pv::Random32() % 360u));
  // Not cosmetic: it falls onto the box among the game's bodies. The payout's balls are cosmetic, so they
  // bounce off it but never push it; pushed, it was carried over the left wall and its prize was lost.
  pv::PhysicsBody* body = pv::PhysicsBody::createCircle(200 * 0.46f, pv::PhysicsMaterial(1, 0.5f, 0.1f));
  body->setMass(4);
  body->setMoment(20);
  body->setCategoryBitmask(4);
  capsule->setPhysicsBody(body);
  const int tag = kind == 1 ? kCapsuleAnimalTag : kCapsuleTileTag;
  capsule->setTag(tag);
  // The tag goes into the touch list together with the node; DELETE_GACHA_CAPSULE_ENEMY takes both
  // out again.
  TOUCH_TAG_LIST.push_back(tag);
  // Among the payout balls: in front of the first half of them.
  addChild(capsule, BONUS_TAMA_NUM / 2 + kPayoutBallTag);
  pv::Log("VeskoPlay::MAKE_DROP_GACHA_CAPSULE(%d) x=%.0f colour=%d", kind, x, colour);
}

// Runs one opening as parallel actions on a shared clock. The pieces meet in the middle at 0.6 s
// and part at 2.1 s, the prize flies off at 3.7 s, and everything ends at 4.5 s. The durations
// below are separate numbers that must add up to these moments, so changing one means changing its
// partners.
void VeskoPlay::OPEN_GACHA_CAPSULE(int kind) {
  if (NOW_GACHA_CAPLULE_IS_OPEN_FLG == 1) {
    pv::Log("VeskoPlay::OPEN_GACHA_CAPSULE() NOW_GACHA_CAPLULE_IS_OPEN_FLG == 1 ガチャオープン中-----------------");
    return;
  }
  // Held while the opening runs, so a second tap can't start another over it.
  // DELETE_CAPSULE_ANIMAL or DELETE_CAPSULE_MAJAN_PI clears it at the end.
  NOW_GACHA_CAPLULE_IS_OPEN_FLG = 1;
  PlayCatchCapsuleSound();
  const bool animal = kind == 1;
  pv::Node* capsule = getChildByTag(animal ? kCapsuleAnimalTag : kCapsuleTileTag);
  if (!capsule) {
    pv::Log("VeskoPlay::OPEN_GACHA_CAPSULE(%d) no capsule", kind);
    return;
  }
  const int colour = animal ? GACHA_CAPSULE_COLOR_ANIMAL : GACHA_CAPSULE_COLOR_PI;
  const OpeningTags& tags = animal ? kAnimalOpening : kTileOpening;
  // Position and rotation are copied while the capsule still exists; the pieces start from them,
  // so the swap doesn't show.
  const pv::Vec2 p = capsule->getPosition();
  const float a = capsule->getRotation();
  const float w = WIN_SIZE.width, h = WIN_SIZE.height;
  // Resting scale of the pieces: a picture 640 wide fills 90% of the window. A window 720 wide
  // gives 1.0125.
  const float b = 0.9f * w / 640;
  const float c = w / 2;
  const float m = BOARD_ROW_Y[1];

  // The two halves and the front piece burst open, turn, rest in the middle and fly apart.
  struct Half {
    std::string file;
    int tag;
    float exitY;
  };
  // The top half leaves upwards and the two lower pieces downwards, each ending outside the
  // window. Only the lower pieces come in the capsule's colour.
  const Half halves[3] = {{"CAPSULE_O_TOP.png", tags.top, 1.5f * h},
                          {CapsulePicture("O_BTM", colour), tags.bottom, -0.5f * h},
                          {CapsulePicture("F_BTM", colour), tags.front, -0.5f * h}};
  for (const Half& half : halves) {
    pv::Sprite* piece = pv::Sprite::create(half.file);
    if (!piece) continue;
    const bool front = half.tag == tags.front;
    // The opened pictures are 640 wide, so this scale draws them as large as the closed capsule:
    // 115.2 / 640 = 0.18.
    piece->setScale(GACHA_CAPSULE_SIZE / 640);
    piece->setPosition(p);
    piece->setRotation(a);
    // The top half lies over the prize, and a slightly lower opacity lets the prize show through.
    if (half.tag == tags.top) piece->setOpacity(220);
    addChild(piece, half.tag, half.tag);
    // Grows between 0.3 and 0.6 s, then squashes from 2.0 to 2.1 s, just before the pieces part.
    piece->runAction(pv::Sequence::create(pv::DelayTime::create(0.3f), pv::ScaleTo::create(0.3f, b),
                                          pv::DelayTime::create(1.4f), pv::ScaleTo::create(0.05f, b, 0.7f * b),
                                          pv::ScaleTo::create(0.05f, 0.7f * b, b)));
    std::vector<pv::FiniteTimeAction*> turn = {pv::DelayTime::create(0.3f), pv::RotateTo::create(0.3f, -360)};
    // Callbacks hang on the front piece alone; on all three, the sound and the clean-up would run
    // three times.
    if (front) turn.push_back(pv::CallFunc::create([this] { PlayJumpCapsuleSound(); }));
    piece->runAction(pv::Sequence::create(turn));
    // Drops to the bottom edge in 0.3 s, jumps to the board row by 0.6 s, rests until 2.1 s and is
    // gone at 2.7 s. All three pieces take the same time, so the front piece's end can remove them
    // all.
    std::vector<pv::FiniteTimeAction*> path = {
        pv::EaseOut::create(pv::MoveTo::create(0.3f, pv::Vec2(c, 0)), 3),
        pv::EaseOut::create(pv::MoveTo::create(0.3f, pv::Vec2(c, m)), 3), pv::DelayTime::create(1.5f),
        pv::EaseOut::create(pv::MoveTo::create(0.6f, pv::Vec2(c, half.exitY)), 3)};
    if (front)
      path.push_back(pv::CallFunc::create([this, animal] {
        if (animal)
          DELETE_TOP_BTM_CAPSULE_1();
        else
          DELETE_TOP_BTM_CAPSULE_2();
      }));
    piece->runAction(pv::Sequence::create(path));
  }

  // A sprite without a picture, given a rectangle of the window's size, serves as a plain black
  // sheet.
  pv::Sprite* dimmer = pv::Sprite::create();
  dimmer->setTextureRect(pv::Rect(0, 0, w, h));
  dimmer->setColor(pv::Color3B::BLACK);
  dimmer->setPosition(w / 2, h / 2);
  dimmer->setOpacity(0);
  addChild(dimmer, tags.dimmer, tags.dimmer);
  // 0.6 + 3.1 + 0.8 = 4.5 s, so the dimmer has faded out as the prize arrives.
  dimmer->runAction(
      pv::Sequence::create(pv::FadeTo::create(0.6f, 100), pv::DelayTime::create(3.1f), pv::FadeTo::create(0.8f, 0)));

  // The prize is drawn and stored at the tap.
  const int prize = animal ? GET_GACHA_ANIMAL_NO() : GET_GACHA_MAJAN_PI_NO();
  // d is the width of the prize picture and f the share of the resting size it fills. In a window
  // 640 wide a tile gets 0.9 * 640 * 0.34 / 46, a scale of about 4.26.
  const float d = animal ? 640.0f : 46.0f;
  const float f = animal ? 1.0f : 0.34f;
  pv::Sprite* carrier = nullptr;
  pv::Sprite* copy = nullptr;
  if (animal) {
    const std::string file = CONTENT_DATA ? CONTENT_DATA->GET_File_NAME_UKIYOE(prize) : "";
    carrier = pv::Sprite::create(file);
    copy = pv::Sprite::create(file);
    if (copy) {
      // The centre of the carrier's 640 by 640 picture, since a child is placed in its parent's
      // own coordinates.
      copy->setPosition(320, 320);
      // The very first animal stays a silhouette.
      if (NAME_SYS_OPEN_GACHA_ANIMAL_NUM == 1) copy->setColor(pv::Color3B::BLACK);
    }
  } else {
    // A mode that collects no suit shows an honour.
    const int suit = RulesOf(DIN_GAME_MODE).collectedSuit;
    // Suit 3 and the -1 of a mode without a suit both end at the honours.
    const pv::NodeRef<pv::SpriteBatchNode>* batches = suit == 0   ? PI_BATCH_PIN
                                                      : suit == 1 ? PI_BATCH_MAN
                                                      : suit == 2 ? PI_BATCH_SOU
                                                                  : PI_BATCH_JI;
    // There are seven honours but nine tiles in the other suits, so the highest index is 6 or 8. A
    // mode without a suit gets prize 0 and so index 0.
    const int n = std::clamp(prize, 0, suit == 3 ? 6 : 8);
    if (batches[n] && batches[n]->getTexture()) {
      carrier = pv::Sprite::createWithTexture(batches[n]->getTexture());
      copy = pv::Sprite::createWithTexture(batches[n]->getTexture());
    } else {
      // The reels' batch nodes are not there: the same picture by its file name.
      Vesko_Data names;
      // The name table is a local one and has to be filled before a name can be read from it.
      names.Init_Name_Array_MJ();
      const std::string file = suit == 0   ? names.GET_File_NAME_MJ_PIN(n)
                               : suit == 1 ? names.GET_File_NAME_MJ_MAN(n)
                               : suit == 2 ? names.GET_File_NAME_MJ_SOU(n)
                                           : names.GET_File_NAME_MJ_JI(n);
      carrier = pv::Sprite::create(file);
      copy = pv::Sprite::create(file);
    }
    if (copy) {
      copy->setPosition(23, 32.2f);
      copy->setScale(1.2f, 1.0f);
    }
  }
  // Both sprites are needed: the carrier moves and scales, while the copy is what the player sees.
  if (carrier && copy) {
    carrier->setPosition(c, m);
    carrier->setScale(0.9f * w * f / d);
    // The carrier stays at opacity 0 for the whole flight; only the copy is switched to 255.
    carrier->setOpacity(0);
    copy->setOpacity(0);
    carrier->addChild(copy, 2, 2);
    addChild(carrier, tags.carrier, tags.carrier);
    // The copy appears at 0.6 s, when the closed pieces have reached the middle and cover it. Its
    // effect starts at 2.1 s, as they part.
    copy->runAction(pv::Sequence::create(pv::DelayTime::create(0.6f),
                                         pv::CallFuncN::create([](pv::Node* n) { n->setOpacity(255); }),
                                         pv::DelayTime::create(1.5f), pv::CallFunc::create([this, animal] {
                                           if (animal)
                                             EFFECT_CAPSULE_ANIMAL();
                                           else
                                             EFFECT_CAPSULE_MAJAN_PI();
                                         })));
    // This pulse ends at 3.7 s, exactly when the shrinking below starts, so two scale actions
    // never pull at the carrier together.
    carrier->runAction(pv::Sequence::create(pv::DelayTime::create(3.6f), pv::ScaleTo::create(0.05f, b, 0.5f * b),
                                            pv::ScaleTo::create(0.05f, 0.5f * b, b)));
    // An animal flies to the picture book's button, a tile to the same height above the home
    // button's place.
    const pv::Vec2 target = animal ? ZUKAN_BTN_POS : pv::Vec2(HOME_BTN_POS.x, ZUKAN_BTN_POS.y);
    carrier->runAction(
        pv::Sequence::create(pv::DelayTime::create(3.7f), pv::EaseOut::create(pv::MoveTo::create(0.8f, target), 4)));
    // The prize shrinks to 2.5% of the window's width during the flight. The last callback removes
    // carrier and dimmer and allows the next opening.
    carrier->runAction(
        pv::Sequence::create(pv::DelayTime::create(3.7f), pv::CallFunc::create([this] { PlayANIMAL_INSound(); }),
                             pv::ScaleTo::create(0.8f, 0.025f * w / d), pv::CallFunc::create([this, animal] {
                               if (animal)
                                 DELETE_CAPSULE_ANIMAL();
                               else
                                 DELETE_CAPSULE_MAJAN_PI();
                             })));
  } else {
    // The prize is already stored at this point, so a missing picture costs the show but not the
    // prize.
    pv::Log("VeskoPlay::OPEN_GACHA_CAPSULE(%d) prize picture %d missing", kind, prize);
    // Nothing will end the opening: end it with the dimmer.
    dimmer->runAction(pv::Sequence::create(pv::DelayTime::create(4.5f), pv::CallFunc::create([this, animal] {
                                             if (animal)
                                               DELETE_CAPSULE_ANIMAL();
                                             else
                                               DELETE_CAPSULE_MAJAN_PI();
                                           })));
  }
  // Comes after the position, rotation and colour have been read; from here a tap no longer finds
  // this capsule.
  DELETE_GACHA_CAPSULE_ENEMY(kind);
}

// The effect is a child of the carrier and so flies along with it. The button is enabled here,
// when the animal is revealed, not at the tap.
void VeskoPlay::EFFECT_CAPSULE_ANIMAL() {
  if (pv::Node* carrier = getChildByTag(kAnimalOpening.carrier))
    Effect_FIRE_BALL_MJ_03(320, 320, 640 * 1.4f, 1, carrier);
  PlayCAPSULESound();
  if (ZUKAN_FUNC_OPEN_FLG == 0) ZUKAN_BTN_ENABLE_START();
}

void VeskoPlay::EFFECT_CAPSULE_MAJAN_PI() {
  if (pv::Node* carrier = getChildByTag(kTileOpening.carrier)) Effect_FIRE_BALL_MJ_03(24, 33.6f, 48 * 4, 1, carrier);
  PlayCAPSULESound();
}

// Run by the front piece at 2.7 s, when all three pieces are outside the window; the prize and
// dimmer stay for the flight.
void VeskoPlay::DELETE_TOP_BTM_CAPSULE_1() {
  for (int tag : {kAnimalOpening.top, kAnimalOpening.bottom, kAnimalOpening.front})
    RemoveLogged(this, tag, "DELETE_TOP_BTM_CAPSULE_1");
}

void VeskoPlay::DELETE_TOP_BTM_CAPSULE_2() {
  for (int tag : {kTileOpening.top, kTileOpening.bottom, kTileOpening.front})
    RemoveLogged(this, tag, "DELETE_TOP_BTM_CAPSULE_2");
}

void VeskoPlay::DELETE_CAPSULE_ANIMAL() {
  RemoveLogged(this, kAnimalOpening.carrier, "DELETE_CAPSULE_ANIMAL");
  RemoveLogged(this, kAnimalOpening.dimmer, "DELETE_CAPSULE_ANIMAL");
  NOW_GACHA_CAPLULE_IS_OPEN_FLG = 0;
}

// Clears the same flag as the animal version, as one flag covers both kinds and only one opening
// runs at a time.
void VeskoPlay::DELETE_CAPSULE_MAJAN_PI() {
  RemoveLogged(this, kTileOpening.carrier, "DELETE_CAPSULE_MAJAN_PI");
  RemoveLogged(this, kTileOpening.dimmer, "DELETE_CAPSULE_MAJAN_PI");
  NOW_GACHA_CAPLULE_IS_OPEN_FLG = 0;
}

void VeskoPlay::DELETE_GACHA_CAPSULE_ENEMY(int kind) {
  const int tag = kind == 1 ? kCapsuleAnimalTag : kCapsuleTileTag;
  if (pv::Node* capsule = getChildByTag(tag)) capsule->removeFromParent();
  // The tag is erased even when the node has already gone, and every copy of it goes, so no stale
  // entry is left for the touch handling.
  TOUCH_TAG_LIST.erase(std::remove(TOUCH_TAG_LIST.begin(), TOUCH_TAG_LIST.end(), tag), TOUCH_TAG_LIST.end());
}

// Counts the opening, chooses the animal and stores both before any animation has run, so leaving
// halfway doesn't lose the prize.
int VeskoPlay::GET_GACHA_ANIMAL_NO() {
  // Counts on from the stored number, not the one in memory. The sum is made in long long, as
  // adding 1 to the largest int would overflow before the cap applies.
  long long count = static_cast<long long>(StoredKeys::readInt(store(), StoreKey::NAME_SYS_OPEN_GACHA_ANIMAL_NUM)) + 1;
  count = std::min<long long>(count, kAnimalCountCap);
  NAME_SYS_OPEN_GACHA_ANIMAL_NUM = static_cast<int>(count);
  int animal;
  // The first two animals are fixed, 0 and then 1; chance starts with the third. The first also
  // brings the message that the collection has opened.
  if (count <= 1) {
    animal = 0;
    DSP_TERMINAL_MESSAGE_S(2.3f, 3, 0.36f * WIN_SIZE.height, Text(TextId::collection_opened, setting_lang_type));
  } else if (count == 2) {
    animal = 1;
  } else {
    // The pool grows with the modes open at this visit's start.
    const uint32_t r = pv::Random32();
    // The first mode still locked sets the pool: 8, 12, 16, 20 or, with none locked, 24 animals.
    // With modes 1 and 2 open and mode 3 locked, r & 15 gives 0 to 15. Animals already held can
    // come again.
    if (MODE_1_PIN_LOCK == 1)
      animal = static_cast<int>(r & 7u);
    else if (MODE_2_MAN_LOCK == 1)
      animal = static_cast<int>(r % 12u);
    else if (MODE_3_SOU_LOCK == 1)
      animal = static_cast<int>(r & 15u);
    else if (MODE_4_JI_HAI_LOCK == 1)
      animal = static_cast<int>(r % 20u);
    else
      animal = static_cast<int>(r % 24u);
  }
  SAVE_GACHA_CHARA_FLG(animal);
  StoredKeys::writeInt(store(), StoreKey::NAME_SYS_OPEN_GACHA_ANIMAL_NUM, NAME_SYS_OPEN_GACHA_ANIMAL_NUM);
  store().flush();
  pv::Log("VeskoPlay::GET_GACHA_ANIMAL_NO() animal %d, opened %d", animal, NAME_SYS_OPEN_GACHA_ANIMAL_NUM);
  return animal;
}

// Returns the tile's index in its suit and marks it as held. A mode without a suit returns 0 and
// stores nothing.
int VeskoPlay::GET_GACHA_MAJAN_PI_NO() {
  int tile = 0;
  int* flags = nullptr;
  StoreKey key = StoreKey::SYS_G_GACHA_PIN_OPEN_FLG;
  switch (RulesOf(DIN_GAME_MODE).collectedSuit) {
    case 0: {
      flags = SYS_G_GACHA_PIN_OPEN_FLG;
      // Circles come in order; a full set never drops a tile capsule.
      const int* next = std::find(flags, flags + 9, 0);
      // The first circle not held is next: flags 1, 1, 0 give index 2, the third circle. The
      // fallback of 8 keeps the index inside the array if all are held.
      tile = next == flags + 9 ? 8 : static_cast<int>(next - flags);
      break;
    }
    case 1:
      flags = SYS_G_GACHA_MAN_OPEN_FLG;
      key = StoreKey::SYS_G_GACHA_MAN_OPEN_FLG;
      // Drawn freely from all nine, so a tile already held can come again.
      tile = static_cast<int>(pv::Random32() % 9u);
      break;
    case 2:
      flags = SYS_G_GACHA_SOU_OPEN_FLG;
      key = StoreKey::SYS_G_GACHA_SOU_OPEN_FLG;
      tile = static_cast<int>(pv::Random32() % 9u);
      break;
    case 3:
      flags = SYS_G_GACHA_JIHAI_OPEN_FLG;
      key = StoreKey::SYS_G_GACHA_JIHAI_OPEN_FLG;
      tile = static_cast<int>(pv::Random32() % 7u);
      break;
    default: pv::Log("VeskoPlay::GET_GACHA_MAJAN_PI_NO() mode %d collects no tiles", DIN_GAME_MODE); return 0;
  }
  // Memory and store are set together; a repeated tile just writes 1 over 1.
  flags[tile] = 1;
  StoredKeys::writeInt(store(), key, 1, tile);
  store().flush();
  pv::Log("VeskoPlay::GET_GACHA_MAJAN_PI_NO() mode=%d tile %d", DIN_GAME_MODE, tile);
  // Has to follow the flag, so that the message counts the new tile.
  SEND_PI_COLLECTION_MSG();
  return tile;
}

// Builds the message from the flags in memory and changes neither flags nor locks. False means
// there is nothing to say, and the caller must then ignore the lines, as line1 may already be
// filled.
bool VeskoPlay::PI_COLLECTION_MSG_LINES(std::string& line1, std::string& line2, bool& unlock) {
  static const char* const kHonours[7] = {"東", "南", "西", "北", "白", "発", "中"};
  // Line 1 by suit; line 2 the hint while tiles are missing, or the mode the set opens.
  static const TextId kProgress[4] = {TextId::tiles_collected_pin, TextId::tiles_collected_man,
                                      TextId::tiles_collected_sou, TextId::tiles_collected_honours};
  static const TextId kUnlock[3] = {TextId::mode_released_pin, TextId::mode_released_man, TextId::mode_released_sou};
  static const TextId kHint[4] = {TextId::tiles_hint_pin, TextId::tiles_hint_man, TextId::tiles_hint_sou,
                                  TextId::tiles_hint_honours};
  unlock = false;
  // Indexed by the mode's collected suit, so the order must stay circles, characters, bamboos,
  // honours, as in the text tables above.
  const SuitOfMode suits[4] = {
      {SYS_G_GACHA_PIN_OPEN_FLG, 9, &MODE_1_PIN_LOCK},
      {SYS_G_GACHA_MAN_OPEN_FLG, 9, &MODE_2_MAN_LOCK},
      {SYS_G_GACHA_SOU_OPEN_FLG, 9, &MODE_3_SOU_LOCK},
      {SYS_G_GACHA_JIHAI_OPEN_FLG, 7, nullptr},
  };
  const int s = RulesOf(DIN_GAME_MODE).collectedSuit;
  if (s < 0) return false;
  const SuitOfMode& suit = suits[s];
  // Always nine cells, though honours fill seven; the last two stay empty and are still passed on.
  std::string cells[9];
  int held = 0;
  for (int i = 0; i < suit.count; ++i) {
    if (suit.flags[i] == 1) {
      ++held;
      cells[i] = s == 3 ? kHonours[i] : std::to_string(i + 1);
    } else {
      cells[i] = "-";
    }
  }
  const int lang = setting_lang_type;
  char buf[512];
  // Each progress text is a format that must take the count first and then at most nine strings.
  // With circles 1 and 3 held it receives 2, then 1, -, 3 and six more dashes. Text longer than
  // the buffer is cut off.
  std::snprintf(buf, sizeof buf, Text(kProgress[s], lang), held, cells[0].c_str(), cells[1].c_str(), cells[2].c_str(),
                cells[3].c_str(), cells[4].c_str(), cells[5].c_str(), cells[6].c_str(), cells[7].c_str(),
                cells[8].c_str());
  line1 = buf;
  if (held < suit.count) {
    // The Japanese game gives no hint for the honours.
    line2 = s == 3 && lang == LANG_JAPANESE ? "" : Text(kHint[s], lang);
    return true;
  }
  // A full set is announced while its lock still reads 1. This method doesn't lift the lock, so a
  // repeated tile brings the announcement again as long as the lock stays.
  if (suit.lock && *suit.lock == 1) {
    line2 = Text(kUnlock[s], lang);
    unlock = true;
    return true;
  }
  // Reached with a full set that has nothing left to open: the honours, or a suit whose mode is
  // already open.
  return false;
}

void VeskoPlay::SEND_PI_COLLECTION_MSG() {
  std::string line1, line2;
  bool unlock = false;
  if (!PI_COLLECTION_MSG_LINES(line1, line2, unlock)) {
    pv::Log("VeskoPlay::SEND_PI_COLLECTION_MSG() set complete: no message");
    return;
  }
  // The sound belongs to the set that opens a mode; ordinary progress is shown without it.
  if (unlock) PlayOPENMODESound();
  DSP_TERMINAL_MESSAGE_W(2.3f, 3, 0.36f * WIN_SIZE.height, line1, line2);
}
