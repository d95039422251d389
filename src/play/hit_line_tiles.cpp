// Copies of the hit tile laid over the hit line: plain ones that slide to the top row for the bonus,
// and glittering ones over turning lights for the hit flash, with a collected animal in the free row.
#include <vector>

#include "common/stored_keys.h"
#include "platform/actions_interval.h"
#include "platform/log.h"
#include "platform/random.h"
#include "platform/sprite.h"
#include "platform/sprite_batch_node.h"
#include "play/reel_tile.h"
#include "play/vesko_play.h"

namespace {

// Rows (0 top, 1 middle, 2 bottom) of the left, centre and right cells of each line.
constexpr int kLineRows[5][3] = {{0, 0, 0}, {1, 1, 1}, {2, 2, 2}, {2, 1, 0}, {0, 1, 2}};

constexpr int kLightTag = 1;
constexpr int kCopyTag = 2;
constexpr int kTurnActionTag = 2;

// Centres of the glittering pictures (tiles are 48 x 72, animals 640 x 640).
const pv::Vec2 kTileCentre(24, 36);
const pv::Vec2 kAnimalCentre(320, 320);

const char* const kLights[8] = {
    "SENKOU_LIGHT_1.png",    "SENKOU_LIGHT_WATER.png",  "SENKOU_LIGHT_RED.png",   "SENKOU_LIGHT_PURPLE.png",
    "SENKOU_LIGHT_PINK.png", "SENKOU_LIGHT_ORANGE.png", "SENKOU_LIGHT_GREEN.png", "SENKOU_LIGHT_BLUE.png",
};

// A sprite of a batch's picture; a blank one when the picture is missing, so the slots stay filled.
pv::Sprite* SpriteOf(pv::SpriteBatchNode* batch) {
  pv::Texture2D* texture = batch ? batch->getTexture() : nullptr;
  return texture ? pv::Sprite::createWithTexture(texture) : pv::Sprite::create();
}

// A light picture turning once every 2.2 s for as long as it lives.
pv::Sprite* TurningLight(const std::string& file, pv::Vec2 pos, float scale) {
  pv::Sprite* light = pv::Sprite::create(file);
  if (!light) return nullptr;
  light->setPosition(pos);
  light->setScale(scale);
  light->setOpacity(220);
  pv::Action* turn =
      pv::RepeatForever::create(pv::Sequence::create(pv::DelayTime::create(0), pv::RotateBy::create(2.2f, 360)));
  light->runAction(turn, kTurnActionTag);
  return light;
}

}  // namespace

pv::SpriteBatchNode* VeskoPlay::HitTileBatch(int tile, int suit, bool glitter) const {
  const reel::TileBatchRef ref = reel::TileBatchOf(suit, tile);
  switch (ref.set) {
    case reel::kSetPin: return (glitter ? PI_BATCH_G_PIN : PI_BATCH_PIN)[ref.index];
    case reel::kSetMan: return (glitter ? PI_BATCH_G_MAN : PI_BATCH_MAN)[ref.index];
    case reel::kSetSou: return (glitter ? PI_BATCH_G_SOU : PI_BATCH_SOU)[ref.index];
    default: return (glitter ? PI_BATCH_G_JI : PI_BATCH_JI)[ref.index];
  }
}

bool VeskoPlay::SetHitLinePositions(int line) {
  if (line < 0 || line > 4) return false;
  for (int i = 0; i < 3; ++i) {
    ATARI_PI_X[i] = BOARD_COL_X[i];
    ATARI_PI_Y[i] = BOARD_ROW_Y[kLineRows[line][i]];
  }
  return true;
}

void VeskoPlay::MAKE_MJ_PI_FOR_ARATI_NARABI(int line, int tile, int suit) {
  if (!SetHitLinePositions(line)) {
    pv::Log("MAKE_MJ_PI_FOR_ARATI_NARABI  -1:ハズレ など状態異常 _/_/_/_/_/");
    return;
  }
  pv::SpriteBatchNode* batch = HitTileBatch(tile, suit, false);
  for (int i = 0; i < 3; ++i) {
    // A tile still held would lose its slot and stay over the reels for good.
    if (ATARI_PI_Sp[i]) {
      pv::Log("MAKE_MJ_PI_FOR_ARATI_NARABI ATARI_PI_Sp[%d] still held: removed first", i);
      ATARI_PI_Sp[i]->removeFromParentAndCleanup(true);
    }
    pv::Sprite* s = SpriteOf(batch);
    s->setScale(ATARI_PI_SCALE_X, ATARI_PI_SCALE_Y);
    s->setPosition(ATARI_PI_X[i], ATARI_PI_Y[i]);
    addChild(s, kHitLineTileTag + i, kHitLineTileTag + i);
    ATARI_PI_Sp[i] = s;
  }
}

void VeskoPlay::MoveHitLineTilesToTop(float duration, const char* caller) {
  for (int i = 0; i < 3; ++i) {
    if (!ATARI_PI_Sp[i]) {
      pv::Log("%s アニメーション事前チェック失敗 _/_/_/_/_/", caller);
      return;
    }
  }
  for (int i = 0; i < 3; ++i)
    ATARI_PI_Sp[i]->runAction(pv::MoveTo::create(duration, pv::Vec2(BOARD_COL_X[i], BOARD_ROW_Y[0])));
}

void VeskoPlay::ANIM_MJ_PI_FOR_ARATI_NARABI() { MoveHitLineTilesToTop(1.0f, "ANIM_MJ_PI_FOR_ARATI_NARABI"); }

void VeskoPlay::NOT_ANIM_MJ_PI_FOR_ARATI_NARABI() { MoveHitLineTilesToTop(0, "NOT_ANIM_MJ_PI_FOR_ARATI_NARABI"); }

void VeskoPlay::DEL_MJ_PI_FOR_ARATI_NARABI() {
  for (int i = 0; i < 3; ++i) {
    if (!ATARI_PI_Sp[i]) {
      pv::Log("DEL_MJ_PI_FOR_ARATI_NARABI 削除失敗 ATARI_PI_Sp[%d] _/_/_/_/_/", i);
      continue;
    }
    ATARI_PI_Sp[i]->removeFromParentAndCleanup(true);
    ATARI_PI_Sp[i] = nullptr;
  }
}

void VeskoPlay::MAKE_MJ_PI_FOR_ARATI_NARABI_GIRA(int line, int tile, int suit) {
  if (!SetHitLinePositions(line)) {
    pv::Log("MAKE_MJ_PI_FOR_ARATI_NARABI_GIRA  -1:ハズレ など状態異常 _/_/_/_/_/");
    return;
  }
  // One colour for the whole line.
  const std::string light = GET_RANDOM_GIRA_LIGHT();
  pv::SpriteBatchNode* batch = HitTileBatch(tile, suit, true);
  for (int i = 0; i < 3; ++i) {
    if (ATARI_PI_GIRA_Sp[i]) {
      pv::Log("MAKE_MJ_PI_FOR_ARATI_NARABI_GIRA ATARI_PI_GIRA_Sp[%d] still held: removed first", i);
      ATARI_PI_GIRA_Sp[i]->removeFromParentAndCleanup(true);
    }
    pv::Sprite* holder = SpriteOf(batch);
    holder->setScale(ATARI_PI_SCALE_X, ATARI_PI_SCALE_Y);
    holder->setPosition(ATARI_PI_X[i], ATARI_PI_Y[i]);
    addChild(holder, kHitLineGiraTileTag + i, kHitLineGiraTileTag + i);
    ATARI_PI_GIRA_Sp[i] = holder;
    if (pv::Sprite* l = TurningLight(light, kTileCentre, 0.4f)) holder->addChild(l, kLightTag, kLightTag);
    pv::Sprite* copy = SpriteOf(batch);
    copy->setPosition(kTileCentre);
    copy->setScale(1.0f);
    holder->addChild(copy, kCopyTag, kCopyTag);
    // The holder itself is hidden: the half-lit copy shows over the turning light.
    holder->setOpacity(0);
    copy->setOpacity(160);
  }

  const int animal = GET_OPEN_ANIMAL_NO();
  if ((line != 0 && line != 2) || animal == -1) return;
  // One animal at a time: the presentation removes it by its tag.
  if (pv::Node* old = getChildByTag(kHitLineGiraAnimalTag)) {
    pv::Log("MAKE_MJ_PI_FOR_ARATI_NARABI_GIRA an animal is still shown: removed first");
    old->removeFromParentAndCleanup(true);
  }
  const std::string picture = CONTENT_DATA ? CONTENT_DATA->GET_File_NAME_GIRA_ANIMAL(animal) : "";
  pv::Sprite* holder = pv::Sprite::create(picture);
  if (!holder) {
    pv::Log("MAKE_MJ_PI_FOR_ARATI_NARABI_GIRA no animal picture [%s]", picture.c_str());
    return;
  }
  // The animal takes the row the hit leaves free.
  const float y = line == 0 ? BOARD_ROW_Y[2] : BOARD_ROW_Y[0];
  holder->setPosition(WIN_SIZE.width / 2, y);
  holder->setScale(0.9f * WIN_SIZE.width / 640.0f);
  holder->setOpacity(0);
  addChild(holder, kHitLineGiraAnimalTag, kHitLineGiraAnimalTag);
  if (pv::Sprite* l = TurningLight(GET_RANDOM_GIRA_LIGHT(), kAnimalCentre, 1.8f))
    holder->addChild(l, kLightTag, kLightTag);
  if (pv::Sprite* copy = pv::Sprite::create(picture)) {
    copy->setPosition(kAnimalCentre);
    copy->setScale(1.0f);
    copy->setOpacity(160);
    holder->addChild(copy, kCopyTag, kCopyTag);
  }
}

void VeskoPlay::DEL_MJ_PI_FOR_ARATI_NARABI_GIRA() {
  for (int i = 0; i < 3; ++i) {
    if (!ATARI_PI_GIRA_Sp[i]) {
      pv::Log("DEL_MJ_PI_FOR_ARATI_NARABI_GIRA 削除失敗 ATARI_PI_GIRA_Sp[%d] _/_/_/_/_/", i);
      continue;
    }
    ATARI_PI_GIRA_Sp[i]->removeFromParentAndCleanup(true);
    ATARI_PI_GIRA_Sp[i] = nullptr;
  }
}

std::string VeskoPlay::GET_RANDOM_GIRA_LIGHT() { return kLights[pv::Random32() & 7]; }

int VeskoPlay::GET_OPEN_ANIMAL_NO() {
  std::vector<int> open;
  for (int n = 0; n < kAnimalNum; ++n) {
    SYS_GET_GACHA_CHARA_FLG[n] = StoredKeys::readInt(store(), StoreKey::SYS_GET_GACHA_CHARA_FLG, n);
    pv::Log("VeskoPlay::GET_OPEN_ANIMAL_NO SYS_GET_GACHA_CHARA_FLG[%d]=[%d]  >>>", n, SYS_GET_GACHA_CHARA_FLG[n]);
    if (SYS_GET_GACHA_CHARA_FLG[n] == 1) open.push_back(n);
  }
  if (open.empty()) {
    pv::Log("VeskoPlay::GET_OPEN_ANIMAL_NO OPEN_ANIMAL_NUM=[%d] RAND_ANIMAL_NO=[%d]  >>>", 0, -1);
    return -1;
  }
  const int id = static_cast<int>(pv::Random32() % open.size());
  pv::Log(
      "VeskoPlay::GET_OPEN_ANIMAL_NO OPEN_ANIMAL_NUM=[%d] OPEN_ANIMAL_TBL.size()=[%ld] RAND_ID=[%d] "
      "RAND_ANIMAL_NO=[%d] >>>",
      static_cast<int>(open.size()), static_cast<long>(open.size()), id, open[id]);
  return open[id];
}
