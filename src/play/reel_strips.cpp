// The three reel strips in the reel board, their 19 tile sprites each, and the tile-picture holders.
#include "play/vesko_play.h"

#include "common/mode_rules.h"
#include "platform/log.h"
#include "platform/sprite.h"
#include "platform/sprite_batch_node.h"
#include "play/reel_tile.h"

namespace {

pv::Texture2D* TextureOf(pv::SpriteBatchNode* batch) { return batch ? batch->getTexture() : nullptr; }

}  // namespace

// An index that is neither centre nor right gives the left strip. The result is null until
// MakeInitReel_MJ has made the strips, so callers test it.
pv::Sprite* VeskoPlay::ReelNode(int reel) const {
  if (reel == reel::kCtr) return REEL_NODE_CTR;
  if (reel == reel::kRig) return REEL_NODE_RIG;
  return REEL_NODE_LFT;
}

const pv::NodeRef<pv::Sprite>* VeskoPlay::ReelTiles(int reel) const {
  if (reel == reel::kCtr) return PI_SP_CTR;
  if (reel == reel::kRig) return PI_SP_RIG;
  return PI_SP_LFT;
}

// Index 0..8 stands for the suit's tiles 1..9, and an index outside that range falls back to tile
// 1. The batch itself can be null when its picture could not be loaded.
pv::SpriteBatchNode* VeskoPlay::NumberTileBatch(int suit, int index) const {
  if (index < 0 || index > 8) index = 0;
  switch (reel::SuitSet(suit)) {
    case reel::kSetPin: return PI_BATCH_PIN[index];
    case reel::kSetMan: return PI_BATCH_MAN[index];
    default: return PI_BATCH_SOU[index];
  }
}

// Moves the picture without touching REEL_OFST. A caller that changes where the reel stands must
// set the offset as well, as LandReel and SET_DEME do, or the next cell would start from the wrong
// place.
void VeskoPlay::PlaceStrip(int reel, int ofst) {
  pv::Sprite* node = ReelNode(reel);
  if (!node) return;
  node->setPosition(node->getPositionX(), StripY(reel, ofst));
}

// The geometry is built first because the scale, the x positions and StripY all read it. Offsets
// 4, 13 and 14 for left, centre and right put tiles 14, 15 and 16 in the middle row, the same
// tiles a new game sets.
void VeskoPlay::MakeInitReel_MJ() {
  ReelGeometry::Build(REEL_WINDOW_W);
  LFT.REEL_OFST = 4;
  RIG.REEL_OFST = 14;
  CTR.REEL_OFST = 13;
  pv::Node* board = getChildByTag(kReelBoardTag);
  if (!board) {
    pv::Log("VeskoPlay::MakeInitReel_MJ リールメインスプライト取得失敗");
    return;
  }
  // Strip pictures use 100 units per cell, so this scale makes one cell of the picture fill one
  // cell of the window.
  const float scale = REEL_CELL_SIZE / 100.0f;
  struct Strip {
    // Points at the member that receives the new strip, so one loop can fill all three.
    pv::NodeRef<pv::Sprite>* node;
    const char* file;
    float x;
    int reel;
    int tag;
  };
  const Strip strips[3] = {
      {&REEL_NODE_LFT, "MJ_REEL_GYA.png", REEL_X_LFT, reel::kLft, kReelNodeTagLft},
      {&REEL_NODE_CTR, "MJ_REEL_JUN.png", REEL_X_CTR, reel::kCtr, kReelNodeTagCtr},
      {&REEL_NODE_RIG, "MJ_REEL_JUN.png", REEL_X_RIG, reel::kRig, kReelNodeTagRig},
  };
  for (const Strip& s : strips) {
    pv::Sprite* node = pv::Sprite::create(s.file);
    if (!node) {
      // The tiles need a parent of the strip's size even when its picture is missing.
      node = pv::Sprite::create();
      node->setTextureRect(pv::Rect(0, 0, 100, 1900));
    }
    node->setPosition(s.x, StripY(s.reel, Reel(s.reel).REEL_OFST));
    node->setScale(scale, scale);
    board->addChild(node, s.tag, s.tag);
    *s.node = node;
  }
  // Only the tiles show; a node's opacity does not pass to its children.
  for (int r = 0; r < 3; ++r) ReelNode(r)->setOpacity(0);
}

void VeskoPlay::makeSpriteBatchNode_RAZOV_MJ() {
  if (!CONTENT_DATA) {
    pv::Log("VeskoPlay::makeSpriteBatchNode_RAZOV_MJ() no catalogue yet: making one");
    CONTENT_DATA = std::make_unique<Vesko_Data>();
  }
  // The file names requested below come from tables that this call fills, so it has to come before
  // the first batch is made.
  CONTENT_DATA->Init_Name_Array_MJ();
  auto make = [this](const char* file) {
    pv::SpriteBatchNode* batch = pv::SpriteBatchNode::create(file, 29);
    // A batch that could not be made is not added to the scene but is still returned as null;
    // TextureOf later turns it into a null texture.
    if (batch) addChild(batch);
    return batch;
  };
  for (int i = 0; i < 9; ++i) {
    PI_BATCH_PIN[i] = make(CONTENT_DATA->GET_File_NAME_MJ_PIN(i));
    PI_BATCH_MAN[i] = make(CONTENT_DATA->GET_File_NAME_MJ_MAN(i));
    PI_BATCH_SOU[i] = make(CONTENT_DATA->GET_File_NAME_MJ_SOU(i));
    PI_BATCH_G_PIN[i] = make(CONTENT_DATA->GET_File_NAME_MJ_G_PIN(i));
    PI_BATCH_G_MAN[i] = make(CONTENT_DATA->GET_File_NAME_MJ_G_MAN(i));
    PI_BATCH_G_SOU[i] = make(CONTENT_DATA->GET_File_NAME_MJ_G_SOU(i));
  }
  for (int j = 0; j < 7; ++j) {
    PI_BATCH_JI[j] = make(CONTENT_DATA->GET_File_NAME_MJ_JI(j));
    PI_BATCH_G_JI[j] = make(CONTENT_DATA->GET_File_NAME_MJ_G_JI(j));
  }
  BALL_BATCH = make("RAZOV_BALL.png");
  BALL_GOLD_BATCH = make("RAZOV_BALL_GOLD.png");
}

// Needs the batches and strips to exist already: textures are taken from the batches, and the
// tiles become children of the strips. If a strip is missing, its tiles are still stored but get
// no parent.
void VeskoPlay::MakeInitReel_MJ_PI(int suit) {
  PI_SCALE_Y = 1.25f;
  PI_SCALE_X = 1.5f;
  // For a window 300 wide a cell is 100, which gives 90 / 72 = 1.25 here and 1.5 for x, equal to
  // the fixed strip scales above; other widths scale in proportion.
  ATARI_PI_SCALE_Y = REEL_WINDOW_W / 3.0f * 0.9f / 72.0f;
  ATARI_PI_SCALE_X = ATARI_PI_SCALE_Y * 1.2f;
  REEL_PI_NUM = kReelPiNum;
  PAI_FUTOUMEI_OPACITY = 255;
  PAI_HANTOUMEI_OPACITY = 80;
  pv::NodeRef<pv::Sprite>* tiles[3] = {PI_SP_LFT, PI_SP_CTR, PI_SP_RIG};
  for (int reel = 0; reel < 3; ++reel) {
    pv::Sprite* strip = ReelNode(reel);
    for (int i = 0; i < kReelPiNum; ++i) {
      // Sprites 9..15 are the honours; the others the suit's 1..9 and the copies of 1..3.
      pv::SpriteBatchNode* batch =
          i >= 9 && i <= 15 ? PI_BATCH_JI[i - 9].get() : NumberTileBatch(suit, i < 9 ? i : i - 16);
      pv::Texture2D* texture = TextureOf(batch);
      // A missing texture still yields an empty sprite, so the slot is filled and a later
      // ReskinStrip can give it a picture.
      pv::Sprite* tile = texture ? pv::Sprite::createWithTexture(texture) : pv::Sprite::create();
      tile->setScale(PI_SCALE_X, PI_SCALE_Y);
      tile->setPosition(50, reel::SpriteStripY(reel, i));
      if (strip) strip->addChild(tile, i, i);
      tiles[reel][i] = tile;
    }
  }
  pv::Log("VeskoPlay::MakeInitReel_MJ_PI(%d)", suit);
}

// Changes the textures of the existing sprites, so their places and scales on the strip need no
// rebuilding. If the new suit's texture is missing, the tile keeps its old picture.
void VeskoPlay::ReskinStrip(int reel, int suit) {
  // Modes of one suit never change their tiles.
  if (RulesOf(DIN_GAME_MODE).reelSuit >= 0) return;
  const pv::NodeRef<pv::Sprite>* tiles = ReelTiles(reel);
  for (int i = 0; i < kReelPiNum; ++i) {
    // Honour tiles look the same in every suit. Sprites 16 to 18 do need the change, since they
    // repeat tiles 1 to 3 and must match sprites 0 to 2 when the strip jumps from offset 16 to 0.
    if (i >= 9 && i <= 15) continue;
    pv::Texture2D* texture = TextureOf(NumberTileBatch(suit, i < 9 ? i : i - 16));
    if (tiles[i] && texture) tiles[i]->setTexture(texture);
  }
}

void VeskoPlay::CHG_Reel_MJ_PI_LFT(int suit) { ReskinStrip(reel::kLft, suit); }

void VeskoPlay::CHG_Reel_MJ_PI_CTR(int suit) { ReskinStrip(reel::kCtr, suit); }

void VeskoPlay::CHG_Reel_MJ_PI_RIG(int suit) { ReskinStrip(reel::kRig, suit); }

// Takes the middle-row tiles. The left strip has its own offset table because it is numbered the
// other way: tile 14 is offset 4 on the left but 12 on the centre or right.
void VeskoPlay::SET_DEME(int left, int centre, int right) {
  // Restored tiles come from the store: the offset tables map anything outside 2..16 to tile 1's entry.
  LFT.REEL_OFST = GET_OFST_FROM_NO_GAYAKU_ME(left);
  CTR.REEL_OFST = GET_OFST_FROM_NO_JUN_ME(centre);
  RIG.REEL_OFST = GET_OFST_FROM_NO_JUN_ME(right);
  for (int reel = 0; reel < 3; ++reel) PlaceStrip(reel, Reel(reel).REEL_OFST);
  pv::Log("VeskoPlay::SET_DEME(%d, %d, %d) offsets %d %d %d", left, centre, right, LFT.REEL_OFST, CTR.REEL_OFST,
          RIG.REEL_OFST);
}
