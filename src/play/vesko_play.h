#pragma once
// The play layer: one object per visit of the play scene. Everything on the machine is an operation
// of this class, defined in one file per feature (see the section comments); the drawing-free game
// logic comes from its bases.
//
// Bases: PlayRecords (the game store: counters, machine, history, clock, records, collection flags),
// ReelResult (result tables), SpinLottery (the lottery), ReelMotion (reel speed tables, as LFT, CTR
// and RIG), ReelGeometry (strip measures). LAST_DEME and PIN_MAN_SOU_TYPE_BF (LastOutcome) and
// FREEZE_STATE (FreezeState) belong to the store; ReelResult and SpinLottery are bound to them by the
// constructor. Operations that the logic bases offer with the store or the mode as arguments are
// offered here as the layer calls them (no store argument, the mode from DIN_GAME_MODE); the bases'
// forms are reached by their qualified names.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "common/play_mode.h"
#include "common/audio_settings.h"
#include "common/scene_events.h"
#include "common/window_set.h"
#include "content/vesko_data.h"
#include "platform/color.h"
#include "platform/key_code.h"
#include "platform/layer.h"
#include "platform/node_ref.h"
#include "platform/size.h"
#include "platform/vec2.h"
#include "play/reel_motion.h"
#include "play/reel_result.h"
#include "play/reel_strip.h"
#include "play/spin_lottery.h"
#include "records/play_records.h"
#include "records/unique_point.h"

namespace pv {
class Event;
class EventCustom;
class FiniteTimeAction;
class KeyValueStore;
class Label;
class Node;
class Ref;
class Scene;
class Sprite;
class SpriteBatchNode;
class Texture2D;
class Touch;
}  // namespace pv

class EnemySprite;

class VeskoPlay : public pv::Layer,
                  protected PlayRecords,
                  protected ReelResult,
                  protected SpinLottery,
                  protected ReelMotion,
                  protected ReelGeometry {
 public:
  // Sets the scene's copies of the sound settings.
  friend struct AudioSettings;

  // One point of the slump graph's thinned history.
  using UniquePoint = ::UniquePoint;

  // =============================================================================================
  // vesko_play.cpp: construction, destruction, factories, INIT_MJ_PARAMETER
  // =============================================================================================

  // The play scene: a physics world (gravity (0, -150), speed 3) with a new layer as second child.
  static pv::Scene* createScene();
  // The same scene with a new layer of PlayLayer, this class or one derived from it.
  template <class PlayLayer>
  static pv::Scene* createSceneWith() {
    pv::Scene* scene = NewPhysicsScene();
    return WithLayer(scene, PlayLayer::create());
  }
  // A new layer, initialised and autoreleased; null when initialisation fails.
  static VeskoPlay* create();
  ~VeskoPlay() override;
  // The base layer's initialisation only.
  bool init() override;
  // The entry of the play scene, once per visit right after the push; the option is ignored.
  void setPlaymode(int mode, int option);
  // Clears the off-screen render target; releases a held handle once the board takes no touch.
  void update(float dt) override;
  // The app went to the background while this layer showed: handle off, unfinished game saved.
  void VPLAY_BG_JOB();
  void VPLAY_FG_JOB();
  // The share result: the share is over; a notice for posted or no client.
  void RCV_TwitterResponceAndroid(int code);

 protected:
  // Per-visit values: no spin running, presentation values, colour tables, freeze waits off.
  void INIT_MJ_PARAMETER();

  // Custom events between the scenes.
  static constexpr const char* kZukanEndEvent = SceneEvents::kZukanEnd;
  static constexpr const char* kGameEndEvent = SceneEvents::kGameEnd;

  // Exit menu's promotion tables (maker's other apps).
  static constexpr int kQvanIosNum = 13;
  static constexpr int kQvanAndroidNum = 13;
  static constexpr int kQvanAmazonNum = 4;
  std::string QVAN_APP_ICON_IOS[kQvanIosNum];
  std::string QVAN_APP_URL_IOS[kQvanIosNum];
  std::string QVAN_APP_ICON_ANDROID[kQvanAndroidNum];
  std::string QVAN_APP_URL_ANDROID[kQvanAndroidNum];
  std::string QVAN_APP_ICON_AMAZON[kQvanAmazonNum];
  std::string QVAN_APP_URL_AMAZON[kQvanAmazonNum];
  std::string QVAN_ICON_NAME[8];     // chosen icon names, the first 4 shown
  std::vector<int> QVAN_ICON_ORDER;  // chosen rows

  // Colour tables (set by INIT_MJ_PARAMETER).
  pv::Color3B COL3B_TBL[11];
  pv::Color4F COL4F_TBL[4];

  // Presentation values (set by INIT_MJ_PARAMETER).
  float UI_SHADOW_ALPHA = 0;        // top and bottom shadows, normal
  float UI_SHADOW_ALPHA_DARK = 0;   // their dark level during a bonus
  float UI_SHADOW_ALPHA_BLINK = 0;  // their second blink level
  float DOT_DARK_ALPHA = 0;         // upper blink level over the dot display
  float DOT_DARK_ALPHA_MIN = 0;     // its lower level
  int LAMP_IMG_PTN_HEIKOU = 0;      // picture cycle counters of two lamp dances
  int LAMP_IMG_PTN_ZIGZAG = 0;

  // =============================================================================================
  // scene_start.cpp: setPlaymode, settings, makeInitGuiRazov, GET_ASPECT_4_3, eventBackZukan
  // =============================================================================================

  // Reads the settings (sound, music, vibration, language, graph tap, full-auto switch).
  void MAKE_READ_USERDEFAULT_DATA_RAZOV_MJ();
  // Reads the audio settings and maps the levels to volumes.
  void READ_AUDIO_REAL_DATA();
  // Builds the screen in its fixed order and starts the two timers.
  void makeInitGuiRazov();
  // Aspect class of WIN_SIZE: height / width below 1.35 gives 1, below 1.52 gives 2, else 0.
  int GET_ASPECT_4_3();
  // The collection scene has closed over this layer.
  void eventBackZukan(pv::EventCustom* event);
  // Volume of a stored level: 0, 0.2, 0.5, 0.8, any other 1.0.
  static float VolumeOfLevel(int level) { return ::VolumeOfLevel(level); }
  // The spin starter's and lamp feeder's intervals of a mode.
  static float SpinStarterInterval(int mode);
  static float LampFeederInterval(int mode);

  pv::Size WIN_SIZE;                             // window size, taken when the screen is built
  int FLG_4_3 = 0;                               // aspect class of the window
  pv::KeyValueStore* USER_DEFAULT = nullptr;     // the store, fetched by setPlaymode
  std::unique_ptr<Vesko_Data> CONTENT_DATA;      // this layer's content catalogue
  int sound_on_flg = 0;                          // effects on
  int bgm_on_flg = 0;                            // music on
  int vib_on_flg = 0;                            // vibration on
  int setting_lang_type = 0;                     // LanguageType of texts and pictures
  int BGM_VOLUME_LVL = 0, SE_VOLUME_LVL = 0;     // VolumeLevel of music and effects
  float BGM_VOLUME = 0, SE_VOLUME = 0;           // the levels as volumes 0..1
  int SWITCH_ON_FULL_AUTO_FLG = 0;               // the player's full-auto switch
  int FULL_AUTO_HANDLE_ON[kPlayModeSlots] = {};  // 1 = a handle touch toggles full auto
  int ALREADY_TAP_BIG_GRAPH_CHANGE_FLG = 0;      // the player has once enlarged the graph
  // Window-sized off-screen render target, cleared every frame (a plain node until the engine has one).
  pv::NodeRef<pv::Node> OFF_SCREEN_RT = nullptr;

  int ALREADY_POP_FLG = 0;    // the scene is being left: no sound, music, spin start or exit menu
  int POPSCENE_END_FLG = 0;   // the leaving sequence has run
  int TOUCHI_ENABLE_FLG = 0;  // touch handling allowed
  int EXIT_MENU_LOCK = 0;     // the exit menu is opening or closing
  // The exit menu and the review window, one at a time; the last one gone gives touch back.
  WindowSet WINDOWS{"VeskoPlay", [this] { RestoreTouch(); }};

  // =============================================================================================
  // play_sounds.cpp: handle and button sounds
  // =============================================================================================

  // "magic04" at half the effect volume: full auto switched on.
  void PlayAutoHandleSound();
  // "heal01" at half the effect volume: full auto switched off.
  void PlayAutoHandleOFFSound();
  // "butotn6" at half the effect volume: a button push.
  void PlayBTNPushSound();

  // =============================================================================================
  // song_flags.cpp: song-unlock and collected-animal flags
  // =============================================================================================

  // Recounts SONG_OPEN_NUM from the store.
  void READ_ALL_SONG_OPEN_FLG();
  // One unlocked song among 0 to 12, or -1 when none is.
  int SELECT_OPEN_SONG_RANDOM_NO();
  // Unlocks a song (stored, flushed, recounted).
  void SAVE_SONG_OPEN_FLG(int song);
  // Marks an animal collected (stored and flushed).
  void SAVE_GACHA_CHARA_FLG(int animal);
  // Reloads SYS_GET_GACHA_CHARA_FLG from the store.
  void READ_GACHA_CHARA_FLG();

  static constexpr int kAnimalNum = 24;
  static constexpr int kSongNum = 17;
  int SONG_OPEN_NUM = 0;                         // unlocked songs
  int SYS_GET_GACHA_CHARA_FLG[kAnimalNum] = {};  // collected animals

  // =============================================================================================
  // board.cpp: the board layout
  // =============================================================================================

  // The board: reel board and strips, bottom panel, handle, hold lamps, neon bar, doll box.
  void MakeBannerBG();
  // The backing behind the top bar.
  void MakeTopArea_BASE_BG();
  // The screen background.
  void MakeBack_Ground_MJ();

  float BANNER_AREA_HEIGHT = 0;             // band kept free at the top
  float FOOTER_HEIGHT = 0;                  // footer strip at the bottom
  float BTM_PNL_HEIGHT = 0, BTM_PNL_Y = 0;  // bottom play panel
  float SIDE_BTN_BASE = 0;                  // side of the handle's square touch area
  float HANDLE_AREA_W = 0, HANDLE_AREA_H = 0, HANDLE_AREA_X = 0, HANDLE_AREA_Y = 0;
  pv::Vec2 FREEZE_PI_HANDLE_POS;               // handle centre
  pv::Size FREEZE_PI_HANDLE_SIZE;              // handle picture size (300 x 300)
  float FREEZE_PI_HANDLE_SCALE = 0;            // handle picture scale
  int LAMP_NUM = 0;                            // hold lamps, 4
  float REEL_WINDOW_W = 0, REEL_WINDOW_H = 0;  // the square reel window
  float REACH_LAMP_Y[3] = {};                  // rows of the reach lamps
  float REACH_LAMP_SIZE = 0;
  float BOARD_ROW_Y[3] = {};  // y of the top, middle and bottom cell rows
  float BOARD_COL_X[3] = {};  // x of the left, centre and right reels
  float WIDE_LAMP_ON_OPACITY = 0, WIDE_LAMP_OFF_OPACITY = 0;
  float SIX_LAMP_ON_OPACITY = 0, SIX_LAMP_OFF_OPACITY = 0;
  float OVER_WATCH_ON_OPACITY = 0, OVER_WATCH_OFF_OPACITY = 0;

  // Tags (and z-orders) of the board's nodes that other features look up.
  static constexpr int kBackGroundTag = 3;
  static constexpr int kReelBoardTag = 50080;
  static constexpr int kTopAreaTag = 50500;
  static constexpr int kModePanelTag = 60308;
  static constexpr int kPanelShadowTag = 60309;
  static constexpr int kFooterTag = 60505;
  static constexpr int kNeonBarTag = 60506;
  static constexpr int kHoldLampTag = 160040;  // lamp i has kHoldLampTag + i
  // Adds a board node when both exist (a missing picture leaves its node out).
  static void AddBoardNode(pv::Node* parent, pv::Node* node, int z, int tag);
  // An invisible square touch target on the layer, pushed onto TOUCH_TAG_LIST.
  EnemySprite* MakeTouchArea(pv::Vec2 pos, float side, int tag);

  // =============================================================================================
  // reel_strips.cpp: reel strips and tile sprites, SET_DEME, CHG_Reel_MJ_PI_*
  // =============================================================================================

  // Geometry, y tables and the three strip nodes.
  void MakeInitReel_MJ();
  // The tile and ball batch nodes.
  void makeSpriteBatchNode_RAZOV_MJ();
  // The 57 tile sprites of a suit.
  void MakeInitReel_MJ_PI(int suit);
  // Re-skins the number tiles of one strip to a suit.
  void CHG_Reel_MJ_PI_LFT(int suit);
  void CHG_Reel_MJ_PI_CTR(int suit);
  void CHG_Reel_MJ_PI_RIG(int suit);
  // Puts the given middle row on the reels at once.
  void SET_DEME(int left, int centre, int right);
  // Strip offsets that show a tile in the middle row (left strip, centre and right strips).
  int GET_OFST_FROM_NO_GAYAKU_ME(int tile) { return reel::GET_OFST_FROM_NO_GAYAKU_ME(tile); }
  int GET_OFST_FROM_NO_JUN_ME(int tile) { return reel::GET_OFST_FROM_NO_JUN_ME(tile); }

  // Strip offsets are LFT.REEL_OFST, CTR.REEL_OFST and RIG.REEL_OFST (ReelMotion).
  static constexpr int kReelPiNum = 19;
  pv::NodeRef<pv::Sprite> REEL_NODE_LFT = nullptr;
  pv::NodeRef<pv::Sprite> REEL_NODE_CTR = nullptr;
  pv::NodeRef<pv::Sprite> REEL_NODE_RIG = nullptr;
  pv::NodeRef<pv::Sprite> PI_SP_LFT[kReelPiNum] = {};
  pv::NodeRef<pv::Sprite> PI_SP_CTR[kReelPiNum] = {};
  pv::NodeRef<pv::Sprite> PI_SP_RIG[kReelPiNum] = {};
  int REEL_PI_NUM = kReelPiNum;
  float PI_SCALE_Y = 0, PI_SCALE_X = 0;                        // strip tile scales
  float ATARI_PI_SCALE_Y = 0, ATARI_PI_SCALE_X = 0;            // hit-line tile scales
  int PAI_FUTOUMEI_OPACITY = 255, PAI_HANTOUMEI_OPACITY = 80;  // normal and dimmed tile
  pv::NodeRef<pv::SpriteBatchNode> PI_BATCH_PIN[9] = {};
  pv::NodeRef<pv::SpriteBatchNode> PI_BATCH_MAN[9] = {};
  pv::NodeRef<pv::SpriteBatchNode> PI_BATCH_SOU[9] = {};
  pv::NodeRef<pv::SpriteBatchNode> PI_BATCH_JI[7] = {};
  pv::NodeRef<pv::SpriteBatchNode> PI_BATCH_G_PIN[9] = {};
  pv::NodeRef<pv::SpriteBatchNode> PI_BATCH_G_MAN[9] = {};
  pv::NodeRef<pv::SpriteBatchNode> PI_BATCH_G_SOU[9] = {};
  pv::NodeRef<pv::SpriteBatchNode> PI_BATCH_G_JI[7] = {};
  pv::NodeRef<pv::SpriteBatchNode> BALL_BATCH = nullptr;
  pv::NodeRef<pv::SpriteBatchNode> BALL_GOLD_BATCH = nullptr;

  // Tags (and z-orders) of the strip nodes in the reel board.
  static constexpr int kReelNodeTagLft = 101;
  static constexpr int kReelNodeTagRig = 102;
  static constexpr int kReelNodeTagCtr = 103;
  // The strip node of a reel (0 left, 1 centre, 2 right), or null before the strips exist.
  pv::Sprite* ReelNode(int reel) const;
  // The tile sprites of a reel's strip.
  const pv::NodeRef<pv::Sprite>* ReelTiles(int reel) const;
  // The picture holder of a suit's number tile 1..9 (0 circles, 1 characters, any other bamboos).
  pv::SpriteBatchNode* NumberTileBatch(int suit, int index) const;
  // Re-skins one strip's number tiles; the twins below call it.
  void ReskinStrip(int reel, int suit);
  // Puts a strip at an offset at once.
  void PlaceStrip(int reel, int ofst);

  // =============================================================================================
  // reel_run.cpp: reel motion and landing
  // =============================================================================================

  // The step tables of DIN_GAME_MODE for a plain miss, or a hit, stop-hit or reach.
  void REEL_SETTING_NORMAL_SHORT();
  void REEL_SETTING_CENTER_LONG();
  // One-shot timers that start one reel; the time is not used.
  void REEL_LFT_START(float dt);
  void REEL_RIG_START(float dt);
  void REEL_CTR_START(float dt);
  // Next cell or the end of a reel.
  void REEL_CTRL_LFT();
  void REEL_CTRL_RIG();
  void REEL_CTRL_CTR();
  // One cell in t seconds, then the control again.
  void REEL_MOV_LFT_N1(float t);
  void REEL_MOV_RIG_N1(float t);
  void REEL_MOV_CTR_N1(float t);
  // Landing jump on a hit.
  void CALC_REEL_LFT();
  void CALC_REEL_CTR();
  void CALC_REEL_RIG();
  // Landing jump from the table's top row (reach, stop-hit, plain miss).
  void CALC_HAZURE_LFT();
  void CALC_HAZURE_CTR();
  void CALC_HAZURE_RIG();
  // End of the left and right reels.
  void REEL_LFT_END();
  void REEL_RIG_END();

  // Moves a reel's strip by one cell in t seconds (the jump from 16 to 0 first), then runs `then`.
  // The slide of a stop-hit moves the centre strip with it too.
  void MoveStripOneCell(int reel, float t, std::function<void()> then);
  // The control of a reel: re-skin at halfway, landing jump, next cell or the end.
  void ReelControl(int reel);
  // Landing jump of a reel so that its remaining cells end with `topTile` in the top row.
  void LandReel(int reel, int topTile);

  // =============================================================================================
  // stop_hit.cpp: stop-hit slide and centre-reel end
  // =============================================================================================

  // The stop of the reach; schedules the slide.
  void STOP_KARA_ATARI();
  // Starts the slide (one-shot timer); the time is not used.
  void STOP_KARA_ATARI_REEL_MOVE(float dt);
  // Next slide cell or the end.
  void REEL_CTRL_CTR_SUBERI();
  // One slide cell in t seconds.
  void REEL_MOV_CTR_SUBERI(float t);
  // Ends the centre reel and the reel part of the spin.
  void REEL_CTR_END();

  // The spin counted at the centre reel's end: since the bonus, total, rotation rate.
  void CountSpin();

  int ZURASI_NUM = 0;      // slide cells still to move
  int ZURASI_NUM_TTL = 0;  // slide cells of this stop-hit

  // =============================================================================================
  // tile_dimming.cpp: PAI_* dimming and restoring
  // =============================================================================================

  void PAI_FUTOUMEI_ALL();
  void PAI_FUTOUMEI_LFT();
  void PAI_FUTOUMEI_RIG();
  void PAI_FUTOUMEI_CTR();
  void PAI_HANTOUMEI_LFT();
  void PAI_HANTOUMEI_RIG();
  void PAI_HANTOUMEI_ALL_ATARI();
  void PAI_HANTOUMEI_CTR_ATARI();
  void PAI_HANTOUMEI_LFT_ATARI();
  void PAI_HANTOUMEI_RIG_ATARI();
  void PAI_ZENTOUMEI_ALL();
  void PAI_ZENTOUMEI_LFT();
  void PAI_ZENTOUMEI_CTR();
  void PAI_ZENTOUMEI_RIG();
  // Sets one opacity on a strip's tiles: every tile, or those whose bit is set in the mask.
  void SetStripOpacity(int reel, int opacity, uint32_t mask = ~0u);

  // =============================================================================================
  // hit_line_tiles.cpp: hit-line tiles
  // =============================================================================================

  // The three plain hit-line tiles.
  void MAKE_MJ_PI_FOR_ARATI_NARABI(int line, int tile, int suit);
  // They slide into the top row in 1.0 s, or are put there at once.
  void ANIM_MJ_PI_FOR_ARATI_NARABI();
  void NOT_ANIM_MJ_PI_FOR_ARATI_NARABI();
  void DEL_MJ_PI_FOR_ARATI_NARABI();
  // The glittering tiles (and the glittering animal on some hits).
  void MAKE_MJ_PI_FOR_ARATI_NARABI_GIRA(int line, int tile, int suit);
  void DEL_MJ_PI_FOR_ARATI_NARABI_GIRA();
  // File name of a random light.
  std::string GET_RANDOM_GIRA_LIGHT();
  // A random collected animal, or -1.
  int GET_OPEN_ANIMAL_NO();

  pv::NodeRef<pv::Sprite> ATARI_PI_Sp[3] = {};
  pv::NodeRef<pv::Node> ATARI_PI_GIRA_Sp[3] = {};
  float ATARI_PI_X[3] = {}, ATARI_PI_Y[3] = {};

  // Tags (and z-orders) of the hit-line sprites on the layer; tile i adds i.
  static constexpr int kHitLineTileTag = 51500;
  static constexpr int kHitLineGiraTileTag = 353000;
  static constexpr int kHitLineGiraAnimalTag = 352500;
  // The picture holder of a hit tile (1..9 of the suit, 10..16 the honours), plain or glittering.
  pv::SpriteBatchNode* HitTileBatch(int tile, int suit, bool glitter) const;
  // Fills ATARI_PI_X/Y with the cells of a line; false for a line outside 0..4.
  bool SetHitLinePositions(int line);
  // Moves the three plain tiles to the top row, when all three exist.
  void MoveHitLineTilesToTop(float duration, const char* caller);

  // =============================================================================================
  // handle.cpp: the handle, full auto, over-watch rings, glitter
  // =============================================================================================

  void HANDLE_ON_ANIMATION(int state);
  void HANDLE_OFF_ANIMATION();
  void FULL_AUTO_HANDLE_START();
  void FULL_AUTO_HANDLE_STOP();
  void FREEZE_HANDLE_DISABLE();
  void FREEZE_HANDLE_EABLE();
  void OVER_WATCH_START();
  void OVER_WATCH_STOP();
  void HANDLE_GIRAGIRA_START();
  void HANDLE_GIRAGIRA_STOP();
  // Fades the cap to its tile face, or back to the maker face, over t seconds.
  void CHG_HANDLE_QVAN_PI(float t);
  void CHG_HANDLE_PI_QVAN(float t);

  // A touch on the handle toggles full auto (the mode's FULL_AUTO_HANDLE_ON is not 0) instead of holding it.
  bool IsFullAutoMode() const;

  int HANDLE_STATE = 0;  // HandleState: 0 off, 1 held, 3 full auto, -1 disabled
  pv::NodeRef<pv::Sprite> HANDLE_SP = nullptr;
  pv::NodeRef<pv::Sprite> HANDLE_PARTS_SP = nullptr;
  pv::NodeRef<pv::Sprite> HANDLE_QVAN_SP = nullptr;
  pv::NodeRef<pv::Sprite> HANDLE_TOP_GREEN_SP = nullptr;
  pv::NodeRef<pv::Sprite> HANDLE_TOP_RED_SP = nullptr;
  pv::NodeRef<pv::Sprite> SENKOU_LIGHT_1_SP = nullptr;
  pv::NodeRef<pv::Sprite> SENKOU_LIGHT_2_SP = nullptr;
  pv::NodeRef<pv::Sprite> OVER_WATCH_OUT_SP = nullptr;
  pv::NodeRef<pv::Sprite> OVER_WATCH_IN_SP = nullptr;

  // =============================================================================================
  // top_bar.cpp: top bar and its buttons
  // =============================================================================================

  void MakeTopBtnAll_RAZOV();
  // Opens the collection button after the first animal.
  void ZUKAN_BTN_ENABLE_START();

  float TOP_BTN_HEIGHT = 0, TOP_BTN_ROW_Y = 0;
  float TOP_BTN_SIZE_BF = 0, TOP_BTN_LOW_Y = 0;
  pv::Vec2 ZUKAN_BTN_POS, HOME_BTN_POS;

  // =============================================================================================
  // touch_dispatch.cpp: touch listener, handlers, frame update
  // =============================================================================================

  // The single-touch listener bound to the three handlers.
  void initTouchSetting();
  bool onTouchBegan(pv::Touch* touch, pv::Event* event);
  void onTouchMoved(pv::Touch* touch, pv::Event* event);
  void onTouchEnded(pv::Touch* touch, pv::Event* event);
  // A touch the system took away: a held handle is released.
  void onTouchCancelled(pv::Touch* touch, pv::Event* event);
  // Tags of the listed touch targets under a point, in list order.
  std::vector<int> TouchTargetsHit(const pv::Vec2& p) const;
  // The tag is still listed and its node still there (a handler may have removed it).
  bool IsTouchTargetListed(int tag) const;
  // A held handle with touch switched off or a window open is turned off; true when it was.
  bool ReleaseHeldHandleWithoutTouch();

  static constexpr int TAG_HANDLE_BTN = 60310;
  static constexpr int TAG_SKIP_BTN = 60404;
  static constexpr int TAG_HOME_BTN = 55200;
  static constexpr int TAG_ZUKAN_BTN = 55201;
  static constexpr int TAG_TEACUP_BTN = 60406;
  std::vector<int> TOUCH_TAG_LIST;       // tags of the touch targets, in the order added
  int YAMI_TOUCH_STAND_BY_FLG = 0;       // the freeze waits for the climax touch
  int HANDLE_IN_TOUCH_STAND_BY_FLG = 0;  // the freeze waits for the last touch

  // =============================================================================================
  // hold_lamps.cpp: hold lamps and lamp feeder
  // =============================================================================================

  // The lamp feeder (repeating timer).
  void LOOP_COUNTUP_LANP_IF_ON(float dt);
  // One launched ball.
  void POCHI_BTN_PushDown_MJ();
  // Uses one stored spin.
  void RENEW_LANP_CNTDOWN_MJ();
  // Shows the lamps after a spin start.
  void RENEW_LANP_FLOW_MJ();

  // =============================================================================================
  // spin_start.cpp: lottery glue and spin start
  // =============================================================================================

  // The spin starter (repeating timer).
  void MainLogicRAZOV_MJ(float dt);
  // One spin start.
  void EVENT_RAZOV_MAIN_MJ();
  // The lottery on this layer's values: 1 hit, 0 miss.
  int JUDGE_ATARI_HAZURE_MJ();
  // The hit and miss paths.
  void Atari_Ctrl_MJ();
  void Hazure_Ctrl_MJ();
  // Reel starts with the long reach, and of a plain miss.
  void LONG_REEL_ATARI();
  void LONG_REEL_HAZURE();
  void NORMAL_REEL_HAZURE();
  // The lottery's input from this layer's values.
  LotteryInput MakeLotteryInput() const;
  // One-shot timers of the three reel starts, and of the long-reach music.
  void StartReelTimers(const ReelStartTimes& times, bool longReach);

  SpinKind SPIN_KIND = SpinKind::kPlainMiss;  // how the running spin is shown

  // =============================================================================================
  // stop_hit.cpp / spin_end.cpp: spin end and game-end tests
  // =============================================================================================

  // End of a missed spin (one-shot timer): clears the spin and tests the game's end.
  void ALL_REEL_STOP_MJ(float dt);
  // End of the spin of a hit, from the bonus end.
  void ALL_REEL_STOP_MJ_BONUS_END(float dt);

  // =============================================================================================
  // back_key.cpp: back key
  // =============================================================================================

  void onKeyReleased(pv::KeyCode key, pv::Event* event);

  // =============================================================================================
  // neon_lamps.cpp: top neon lamps
  // =============================================================================================

  void RAZOV_TOP_LMP_ON(int unused);
  void RAZOV_TOP_LMP_BLINK_START(int unused, float period);
  void RAZOV_TOP_LMP_BLINK2_START(int unused, float period);
  void RAZOV_TOP_LMP_BLINK_STOP();
  void RAZOV_TOP_LMP_RELAY_START(int unused, float step);
  void RAZOV_TOP_LMP_RELAY_START_OUFUKU(int unused, float step);
  void RAZOV_TOP_LMP_RELAY_STOP();

  pv::NodeRef<pv::Sprite> NEO_WIDE_LAMP_SP = nullptr;
  pv::NodeRef<pv::Sprite> NEO_SIX_LAMP_SP[7] = {};

  // Action tags of the repeating blinks and chases: the wide lamp's, and each of the seven's.
  static constexpr int kWideLampActionTag = 7771;
  static constexpr int kSixLampActionTag = 7772;

  // =============================================================================================
  // payout_pacing.cpp: payout pacing
  // =============================================================================================

  // Re-arms the payout step after a paid ball, or after an interval without one.
  void RAZOV_TAMA_B_CTRL();
  void RAZOV_TAMA_B_CTRL_KARA();
  // Drops the payout step that waits, if any; every start of a payout does this first.
  void CANCEL_PAYOUT_STEP();

  int BONUS_TAMA_NO = 0;                             // next payout ball
  float BONUS_TAMA_INTERVAL = 0;                     // seconds between payout balls
  int DIN_ROUND_NO = 0;                              // bonus round to start next
  pv::NodeRef<pv::Sprite> DOLL_BOX_FR_Sp = nullptr;  // front of the doll box; carries the payout delays
  static constexpr int kPayoutStepAction = 261008;   // the waiting payout step on the doll box front

  // =============================================================================================
  // records/play_store.cpp: stored state glue, game start and resume on the layer
  // =============================================================================================

  // Saves the game for resume (the store gets the settled state; memory keeps the running game).
  int SAVE_SYSTEM_DATA_MJ(int kind);
  void RESTORE_SYSTEM_DATA_MJ();
  // Discards the stored game (no flush).
  void INIT_SYSTEM_DATA_MJ();
  // Starts or resumes the game of a mode.
  void SYS_RENEW_INIT_ALL_DATA(int mode);
  void INIT_START_GAME_DATA();
  int BONUS_DEDAMA_DATA();
  void SET_BORDER_LINE_DATA();
  void RESTORE_BORDER_LINE_DATA();
  void SET_MACHINE_ATARI_KAKURITSU_DATA();
  void RESTORE_MACHINE_ATARI_KAKURITSU_DATA();
  // Charges (kind 1) or pays out n balls, then redraws the graph; the result carries nothing.
  int SYS_UPDATE_SADAMA_DATA(int mode, int n, int kind);
  // Settles the game's records; the result carries nothing.
  int SAVE_GAME_END_MEMORY_DATA();
  void READ_ALL_GACHA_FLG();
  void INIT_TIME_STAMP();
  void UPDATE_TIME_STAMP(int kind);

  // =============================================================================================
  // records/hall_clock_display.cpp: hall clock texts
  // =============================================================================================

  // Time of day of DIN_GAME_MODE's clock, "AM 09:00" style (the big graph's clock label).
  std::string CALC_TIME_STAMP();
  // Time left to closing in the player's language (the big graph's time-left label).
  std::string CALC_TIME_STAMP_REMAIN();

  // =============================================================================================
  // records/digit_panel.cpp: digit panel
  // =============================================================================================

  void MakeBaseDigitMJ();
  // The freeze's dark phase hides the numbers, the graph and the lit lamps; the other undoes it.
  void FREEZE_ALL_TOUMEI();
  void FREEZE_ALL_FUTOUMEI();

  // =============================================================================================
  // records/counters_display.cpp: spin, hit and ball counters with their displays
  // =============================================================================================

  // Back to normal play after a bonus (BONUS_MAIN_END): spins since the bonus at 0, shown.
  void SYS_BONUS_SPIN_END();
  // A live label of the digit panel by tag, or null.
  pv::Label* DigitLabel(int tag) const;
  // Sets a live label's text and, for a colour entry of 0 or more, its colour; a missing label is skipped.
  void ShowDigit(int tag, const std::string& text, int colour);
  // Shows a ball count on the sign and number labels, coloured by its sign; both or neither.
  void ShowSadama(int value);
  void SYS_RENEW_KAITEN_NUM(int mode);
  void SYS_RENEW_TTL_KAITEN_NUM(int mode);
  void SYS_INIT_KAITEN_NUM(int mode);
  void SYS_RENEW_ATARI_NUM(int mode);
  void SYS_RENEW_KAITEN_RITSU(int mode);
  void SYS_RENEW_ATARI_KAKURITSU(int mode);
  void SYS_RENEW_SADAMA_NUM(int mode);
  void SYS_RENEW_SADAMA_NUM_ONLY_DSP(int mode);
  void SYS_BONUS_COUNT_UP_SADAMA_NUM(int mode);
  void SYS_INIT_DISP_ALL(int mode);

  // =============================================================================================
  // records/slump_graph_*.cpp: slump graph history glue, views, drawing, result sheet
  // =============================================================================================

  // The history of DIN_GAME_MODE through the layer's store.
  void SAVE_GRAPH_DATA_MJ();
  void RESTORE_GRAPH_DATA_MJ();
  // Builds the graph's nodes once, small in the top bar, and appends its two touch tags.
  void MAKE_SLUMP_GRAPH();
  // Starts the enlarge (accepted only while small and still) or the shrink (only while big and still).
  void CHANGE_BIG_GRAPH();
  void CHANGE_SML_GRAPH();
  // Ends of the two animations: redraw, then the graph may switch again.
  void CHANGE_BIG_GRAPH_COMP();
  void CHANGE_SML_GRAPH_COMP();
  // Re-orders the graph among the layer's children; null is ignored.
  void CHANGE_GRAPH_Z_ORDER_BIG(pv::Sprite* sprite);
  void CHANGE_GRAPH_Z_ORDER_SML(pv::Sprite* sprite);
  // The two switching sounds.
  void Play_BIG_GRAPH_Sound();
  void Play_SML_GRAPH_Sound();
  // Repaints the inside of the graph for the current view (and the result sheet once settled).
  void DRAW_SLUMP_GRAPH();
  // The result sheet on a fresh canvas, from the repaint's highest and lowest values.
  void DRAW_SLUMP_GRAPH_RESULT_SHEET(pv::Node* canvas, int hi, int lo);

  static constexpr int TAG_GRAPH_GLOW = 274000;
  static constexpr int TAG_GRAPH_GREEN_LIGHT = 274001;
  static constexpr int TAG_GRAPH_BLUE_LIGHT = 274002;
  static constexpr int TAG_GRAPH = 274003;
  static constexpr int TAG_GRAPH_SML_HIT = 274004;  // touch target of the small view
  static constexpr int TAG_GRAPH_BIG_HIT = 274005;  // touch target of the big view
  static constexpr int Z_GRAPH_SML = 210000;
  static constexpr int Z_GRAPH_BIG = 280000;

  float GRAPH_BIG_SCALE = 0, GRAPH_SML_SCALE = 0;
  float GRAPH_BIG_POS_Y = 0, GRAPH_SML_POS_Y = 0;
  int GRAPH_BIG_STATUS_FLG = 0;       // the graph shows big
  int NOW_GPAPH_BIG_SML_ANI_FLG = 0;  // the graph is switching views
  int GAME_END_BTN_Y = 0, GRAPH_TOP_GAP = 0;
  pv::NodeRef<pv::Sprite> HORO_GRAPH_SP = nullptr;
  pv::NodeRef<pv::Sprite> SEN_GREEN_SP = nullptr;
  pv::NodeRef<pv::Sprite> SEN_BLUE_SP = nullptr;
  pv::NodeRef<pv::Sprite> SC_SLP_GRAPH_SP = nullptr;
  pv::NodeRef<EnemySprite> SLP_GRAPH_SML_HIT_SP = nullptr;
  pv::NodeRef<EnemySprite> SLP_GRAPH_BIG_HIT_SP = nullptr;
  pv::NodeRef<pv::Sprite> SC_SLP2_GRAPH_SP = nullptr;
  pv::NodeRef<pv::Sprite> SLP_GRAPH_FRAME_SP = nullptr;
  pv::NodeRef<pv::Node> SLP_GRAPH_LINE = nullptr;

  // =============================================================================================
  // presentation/: sounds and music, reach lamps, dot display, bonus, effects, freeze
  // =============================================================================================

  // play_music.cpp
  void BGM_STOP();
  void REEL_BGM_START();
  void BGM_LONGREACH_STOP(float dt);
  void BGM_LONGREACH_START(float dt);
  void GAME_OPENING_BGM();
  void BONUS_BGM_START_REAL(float dt);
  void BONUS_BGM_RESTART(int song);
  void PlayFreezeInaSound(float dt);
  void GAME_END_BGM_START(float dt);
  // The two fanfares of a hit (looped until the bonus song replaces them).
  void FANFARE_1_SE_START(float dt);
  void FANFARE_2_SE_START(float dt);
  // The jingle of the bonus end, once.
  void BONUS_END_BGM_START();
  void PlayPochiBTNSound();
  void PlayReelStopSound();
  void PlaySHAKINNSound();
  // Impact of the hit flash: 0 impact, 1 and 2 metal, 3 the white flicker's, other metal 5.
  void PlayKYUINSoundNo(int n);
  // Capsule, prize, mode-unlock and review-window effects.
  void PlayCatchCapsuleSound();
  void PlayJumpCapsuleSound();
  void PlayCAPSULESound();
  void PlayANIMAL_INSound();
  void PlayOPENMODESound();
  void PlayOnegaiSound();
  void PlayArigatouSound();
  int NOW_ON_BONUS_FLG = 0;  // the bonus music plays

  // reach_lamps.cpp (rows 0 top, 1 middle, 2 bottom)
  void Make_Reach_LAMP();
  void LAMP_APEAR_ANIMATION(float t);
  void LAMP_DISAPEAR_ANIMATION(float t);
  // Timer 4 or 7 s after a hit: every lamp out over 3 s.
  void LAMP_DISAPEAR_ANIMATION_DELAY(float dt);
  // The hit line's two lamps in, the other four out.
  void LAMP_DISAPEAR_ANIMATION_HIT(float t);
  // Pictures for a reach pattern (GET_REACH_PTN) or, with 0 and -1, for the way out.
  void CHANGE_LAMP_IMG_FOR_RPTN(int pattern);
  void CHANGE_LAMP_IMG_FOR_ATARI_PTN(int line);
  // Overlay blink with the neon lamps' blink, the overlay blink alone, and the stop of both.
  void LAMP_CHIKA_CHIKA1();
  void LAMP_CHIKA_CHIKA2();
  void LAMP_CHIKA_STOP();
  static constexpr int kReachLampLftTag = 160110;  // + row
  static constexpr int kReachLampRigTag = 160120;  // + row
  static constexpr int kReachLampLftBodyTag = 160150;
  static constexpr int kReachLampRigBodyTag = 160160;
  static constexpr int kLampBlinkAction = 777;
  pv::NodeRef<pv::Sprite> REACH_LAMP_LFT_Sp[3] = {};
  pv::NodeRef<pv::Sprite> REACH_LAMP_RIG_Sp[3] = {};
  pv::NodeRef<pv::Sprite> REACH_LAMP_LFT_ON_Sp[3] = {};  // lit overlays: they decide whether a lamp looks lit
  pv::NodeRef<pv::Sprite> REACH_LAMP_RIG_ON_Sp[3] = {};
  pv::NodeRef<pv::Sprite> REACH_LAMP_LFT_BODY_Sp[3] = {};  // invisible copies carrying the static bodies
  pv::NodeRef<pv::Sprite> REACH_LAMP_RIG_BODY_Sp[3] = {};
  float REACH_LAMP_X_LFT_OUT = 0, REACH_LAMP_X_LFT_IN = 0;
  float REACH_LAMP_X_RIG_OUT = 0, REACH_LAMP_X_RIG_IN = 0;

  // lamp_dances.cpp
  void LAMP_DANCE_HEIKOU(float move, float stay);
  void LAMP_DANCE_ZIGZAG(float move, float stay);
  void LAMP_DANCE_WAVE1_MAIN(float step, float move, int kind, int pattern);
  // Ends a figure (the blink goes on), or the whole dance with the blink.
  void LAMP_DANCE_STOP_BONUS();
  void LAMP_DANCE_STOP();
  void LAMP_DANCE_DISAPEAR_ANIMATION(float t);
  // Picture sets of the dances: every lamp lit in the set's colours.
  void LAMP_DANCE_REPLACE_LAMP_IMG(int set);
  void LAMP_DANCE_REPLACE_LAMP_IMG_ZIGZAG(int set);
  void LAMP_DANCE_REPLACE_LAMP_IMG_CALLBACK();
  void LAMP_DANCE_REPLACE_LAMP_IMG_CALLBACK_ZIGZAG();
  // One lamp's endless wave; the argument is not used.
  void LDANCE_LFT_0(float unused);
  void LDANCE_LFT_1(float unused);
  void LDANCE_LFT_2(float unused);
  void LDANCE_RIG_0(float unused);
  void LDANCE_RIG_1(float unused);
  void LDANCE_RIG_2(float unused);
  static constexpr int kLampDanceAction = 111;
  static constexpr int kLampWaveStarterAction = 222;
  float LAMP_DANCE_WAVE_TIME = 0;  // move time of the wave

  // dot_display.cpp: the 640 x 520 display centred on the middle cell row
  void MakeDotBorderSc();
  void MakeOpeningDotSc();
  void DelOpeningDotSc();
  // The title card: stands `delay`, fades in `fade`, then goes.
  void DSP_KELVARINE(float delay, float fade);
  void DEL_KELVARINE();
  // The bonus dimming of the UI shadows and the dot display.
  void DARK_UI_STANBY(float t);
  void BLINK_UI_START(float t);
  void BLINK_UI_STOP();
  // Geometry shared by every dot-display picture.
  pv::Vec2 DotCentre() const;
  float DotHeight() const;
  float DotScale() const;
  static constexpr int kTopUiShadowTag = 54199;
  static constexpr int kBtmUiShadowTag = 60309;
  static constexpr int kDotDarkTag = 51300;
  pv::NodeRef<pv::Sprite> OPENING_DOT_BG_SP = nullptr;
  pv::NodeRef<pv::Sprite> OPENING_DOT_TTL_SP = nullptr;  // also the title card
  pv::NodeRef<pv::Sprite> OPENING_DOT_WORD_SP = nullptr;
  pv::NodeRef<pv::Sprite> OPENING_DOT_WOMAN_SP = nullptr;
  pv::NodeRef<pv::Sprite> DOT_BORDER_SP = nullptr;
  pv::NodeRef<pv::Sprite> DOT_FRAME_SP = nullptr;
  float DOT_SC_SCALE = 1.02f;

  // story_panels.cpp: two panel sets take turns, one round each
  void MAKE_AB_DATA_ALL();
  void BONUS_ROUND_X_ANIMATION_SETTING();
  void BONUS_ROUND_X_ANIMATION_START(int round);
  void BONUS_ROUND_X_ANIMATION_START_A(int round);
  void BONUS_ROUND_X_ANIMATION_START_B(int round);
  void DELETE_AB_DATA_ALL();
  pv::NodeRef<pv::Sprite> AB_A_BG_SP = nullptr;
  pv::NodeRef<pv::Sprite> AB_B_BG_SP = nullptr;
  pv::NodeRef<pv::Sprite> AB_A_PLATE_SP = nullptr;
  pv::NodeRef<pv::Sprite> AB_B_PLATE_SP = nullptr;
  pv::NodeRef<pv::Sprite> AB_A_WOMAN_SP = nullptr;
  pv::NodeRef<pv::Sprite> AB_B_WOMAN_SP = nullptr;
  pv::NodeRef<pv::Sprite> AB_A_TXT_SP = nullptr;
  pv::NodeRef<pv::Sprite> AB_B_TXT_SP = nullptr;
  int AB_TOGGLE = 0;  // 0 or 2: panel A shows the next round, 1: panel B

  // spot_animations.cpp: one five-sprite set shared by the round spot, the win call and the freeze spot
  void BONUS_ROUND_SPOT_ANIMATION_START(float unused);
  void BONUS_ROUND_SPOT_ANIMATION_START_RON(float dt);
  void BONUS_ROUND_SPOT_ANIMATION_FREEZE_RON(float dt);
  void BONUS_ROUND_SPOT_ANIMATION_FREEZE_RON_STOP(float dt);
  void BONUS_ROUND_SPOT_ANIMATION_STOP(float unused);
  pv::NodeRef<pv::Sprite> SPOT_BG_SP = nullptr;
  pv::NodeRef<pv::Sprite> SPOT_EFF_SP = nullptr;
  pv::NodeRef<pv::Sprite> SPOT_PI_SP = nullptr;
  pv::NodeRef<pv::Sprite> SPOT_WOMAN_SP = nullptr;
  pv::NodeRef<pv::Sprite> SPOT_TXT_SP = nullptr;

  // bonus.cpp
  void BONUS_MAIN_START();
  void BONUS_PI_MOVE_START(float dt);
  void BONUS_ENSHUTSU_START(float dt);
  void BONUS_MAIN_END_ENSHUTSU();
  void BONUS_MAIN_END(float dt);

  // hit_flash.cpp
  void KYUIN_PEKA();
  void KYUIN_Black();
  void KYUIN_White();
  void Black_Blink(float delay, float time);
  void White_Blink(float delay, float step);
  void CF_Black_Blink();
  void CF_White_Blink();
  static constexpr int kBlackFlashTag = 352120;  // also the freeze's full black-out
  static constexpr int kWhiteFlashTag = 352221;
  static constexpr int kGiraAnimalTag = 352500;

  // effects.cpp
  void Start_Fire_EFFECT_CTR();
  void End_Fire_EFFECT_CTR();
  void Start_HANDLE_EFFECT();
  void End_HANDLE_EFFECT();
  void Effect_HANDLE(float x, float y, float size, int z, pv::Node* holder);
  void Effect_FIRE_BAR_MJ_01(float x, float y, float size, int z, pv::Node* holder);
  void Effect_FIRE_BAR_MJ_02(float x, float y, float size, int z, pv::Node* holder);
  void Effect_FIRE_BALL_MJ_03(float x, float y, float size, int z, pv::Node* holder);
  static constexpr int kHandleEffectTag = 271000;

  // freeze.cpp: the onset, up to the full black-out
  void FREEZE_ENSHUTSU_START(float dt);
  void DSP_FREEZE_EMERGENCY_GAMEN();
  void DEL_FREEZE_EMERGENCY_GAMEN();
  void BGM_EMERGENCY_START(float dt);
  void SUNAARASHI_START_MINI(float dt);
  void SUNAARASHI_EFF_START();
  void SUNAARASHI_EFF_STOP(float dt);
  void SUNAARASHI_EFF_START2(float dt);
  void SUNAARASHI_EFF_STOP2(float dt);
  void SUNAARASHI_EFF_START3(float dt);
  void SUNAARASHI_EFF_STOP3(float dt);
  void SUNAARASHI_END_DELETE(float dt);
  void SUNAARASHI_START_FULL(float dt);
  void SUNAARASHI_FULL_EFF_START();
  void SUNAARASHI_FULL_EFF_STOP(float dt);
  void SUNAARASHI_FULL_EFF_START2(float dt);
  void SUNAARASHI_FULL_EFF_STOP2(float dt);
  void SUNAARASHI_FULL_EFF_START3(float dt);
  void SUNAARASHI_FULL_EFF_STOP3(float dt);
  void SUNAARASHI_FULL_END_DELETE(float dt);
  void BLACK_OUT_START();
  void BLACK_OUT_END(float dt);
  void callfuncN_BLACK_OUT_END(int tag);
  void BLACK_OUT_START_FULL();
  void BLACK_OUT_END_FULL(float dt);
  void callfuncN_BLACK_OUT_END_FULL(int tag);
  void INAZUMA_MAKE();
  void INAZUMA_PIKA();
  void INAZUMA_DELETE();
  void PlaySunaArashi_05S();
  void PlaySunaArashi_1S();
  void PlaySunaArashi_TVOFF();
  void PlayThunderSound();
  static constexpr int kEmergencyBgTag = 52110;
  static constexpr int kEmergencyTxtTag = 52111;
  static constexpr int kBlackOutTag = 52120;
  static constexpr int kNoiseMiniTag = 52122;   // base layer; layers 3, 2, 1 follow
  static constexpr int kNoiseFullTag = 352222;  // the same for the long noise
  static constexpr int kLightningTag = 352121;
  pv::NodeRef<pv::Sprite> EMERGENCY_BG_SP = nullptr;
  pv::NodeRef<pv::Sprite> EMERGENCY_TXT_SP = nullptr;

  // freeze_climax.cpp: the rising tile, the two taps and the end
  void MAKE_FREEZE_PI_DROP();
  void GO_FREEZE_PI_DROP();
  void START_PAI_ANIMATION_HIKARI_JA();
  void START_PAI_ANIMATION_HIKARI_CN();
  void START_PAI_ANIMATION_HIKARI_ENG();
  void YAMI_WO_KIRISE_TOUCH_STAND_BY();
  // Waits for the tap that sends the tile into the handle, with the white flicker.
  void HANDLE_IN_TOUCH_STAND_BY();
  void YAMI_KIRISAKU_DOOON();
  void MAKE_YAMI_DROP_ANIMATION();
  void MOVE_FREEZE_PI_HANDLE_IN();
  void DEL_FREEZE_PI_HANDLE_IN();
  void DEL_FREEZE_TEKKYU();
  static constexpr int kFreezeTileTag = 352134;
  static constexpr int kFreezePhraseTag = 352130;  // to 352133
  static constexpr int kSteelBallTag = 352140;
  static constexpr int kYamiLftTag = 52112;
  static constexpr int kYamiRigTag = 52113;
  float FREEZE_PI_MOJI_DROP_Y = 0;
  float FREEZE_PI_MOJI_SCALE = 0;
  pv::NodeRef<pv::Sprite> FREEZE_PI_MOJI_Sp = nullptr;
  pv::NodeRef<pv::Sprite> FREEZE_HIKARI1_Sp = nullptr;
  pv::NodeRef<pv::Sprite> FREEZE_HIKARI2_Sp = nullptr;
  pv::NodeRef<pv::Sprite> BASE_RECT_TEKKYUU_Sp = nullptr;
  pv::NodeRef<pv::Sprite> FREEZE_EVA_MOJI_Sp[4] = {};
  pv::NodeRef<pv::Sprite> YAMI_LFT_Sp = nullptr;
  pv::NodeRef<pv::Sprite> YAMI_RIG_Sp = nullptr;

  // =============================================================================================
  // prizes/: payout, capsules, coffee can, game end, windows, leaving, background jobs
  // =============================================================================================

  // touch_switch.cpp
  void EnableDisplay();
  void DisableDisplay();
  // Touch back on, unless a window is up or the scene is being left.
  void RestoreTouch();
  // The two-line and the one-line message ticker.
  void DSP_TERMINAL_MESSAGE_W(float delayIn, float stay, float y, const std::string& line1, const std::string& line2);
  void DSP_TERMINAL_MESSAGE_S(float delayIn, float stay, float y, const std::string& line);
  // End-of-slide callbacks of the two tickers: each removes the frame it is given.
  void DEL_TERMINAL_MESSAGE_W(pv::Node* frame);
  void DEL_TERMINAL_MESSAGE_S(pv::Node* frame);

  // payout.cpp: the doll box on the physics field and the payout loop
  // Builds the doll box (back, front with three static walls) and the round obstacle, parked.
  void ChipMunk_MakeDollBox();
  // Adds or removes the invisible round obstacle above the box.
  void ADD_CHIPMUNK_HANDLE();
  void DEL_CHIPMUNK_HANDLE();
  // The box slides in at a payout start; sinks out at the bonus end (then turns green again).
  void DSP_DOLL_BAKO_ANIMATION();
  void DEL_DOLL_BAKO_ANIMATION();
  void DEL_DOLL_BAKO_ANIMATION_AFTER();
  // The box leaves at once during the freeze, with the lightning and the steel ball.
  void DEL_DOLL_BAKO_ANIMATION_FAST();
  // Starts a payout: counter, interval, round table, round 1, first step.
  void ChipMunk_TamaControll();
  // One payout step: round events, one ball, re-arm; after the last ball, the credit.
  void RAZOV_TAMA_A_CTRL();
  // Removes every payout ball and both capsules.
  void RAZOV_TAMA_DELETE();
  // Credits a running bonus before a save that settles it.
  void BONUS_CHUDAN_FLOW();
  // The darkness's halves have flown apart: removes them, arms the last wait, shows the counters again.
  void DEL_YAMI_LFT_RIG();
  // Seconds between payout steps in a mode.
  static float PayoutInterval(int mode);
  // Ball index at which each of the 16 rounds of a payout of n balls starts.
  static void FillRoundStarts(int n, int out[16]);

  static constexpr int kDollBoxBackTag = 261000;
  static constexpr int kDollBoxFloorTag = 261001;
  static constexpr int kDollBoxLeftWallTag = 261002;
  static constexpr int kDollBoxRightWallTag = 261003;
  static constexpr int kDollBoxHandleTag = 261050;
  static constexpr int kPayoutBallTag = 261100;  // + ball index
  static constexpr int kDollBoxFrontTag = 270000;
  static constexpr int kDollBoxMoveAction = 261007;
  static constexpr int kPayoutBallCategory = 3;
  float DOLL_BOX_IN_X = 0, DOLL_BOX_IN_Y = 0;      // shown
  float DOLL_BOX_PARK_Y = 0, DOLL_BOX_PARK_X = 0;  // waiting off screen, right
  float DOLL_BOX_GONE_Y = 0, DOLL_BOX_GONE_X = 0;  // sunk below the screen
  int ROUND_START_TAMA_NO[16] = {};                // first ball of rounds 1 to 16
  float TAMA_BASE_W = 0;                           // a payout ball's width on screen
  float TAMA_BASE_SIZE = 130;                      // the ball picture's width
  float TAMA_SCALE = 0;                            // TAMA_BASE_W / TAMA_BASE_SIZE

  // capsules.cpp: gacha capsules and their prizes
  // Round 7: the capsule kind of this mode, dropped, or none.
  void SELECT_DROP_GACHA_CAPSULE();
  // The kind that round 7 drops: 1 animal, 2 tile, 0 none.
  int GACHA_CAPSULE_KIND_TO_DROP();
  // A falling capsule of a kind (1 animal, 2 tile), a touch target.
  void MAKE_DROP_GACHA_CAPSULE(int kind);
  // Opens a touched capsule: halves, prize drawn and shown, flown to the top bar.
  void OPEN_GACHA_CAPSULE(int kind);
  void DELETE_GACHA_CAPSULE_ENEMY(int kind);
  int GET_GACHA_ANIMAL_NO();
  int GET_GACHA_MAJAN_PI_NO();
  void SEND_PI_COLLECTION_MSG();
  // The two lines of the collection message; false when nothing is to be shown.
  bool PI_COLLECTION_MSG_LINES(std::string& line1, std::string& line2, bool& unlock);
  // The prize's flash (an animal also opens the collection).
  void EFFECT_CAPSULE_ANIMAL();
  void EFFECT_CAPSULE_MAJAN_PI();
  // Removal steps of an opening.
  void DELETE_TOP_BTM_CAPSULE_1();
  void DELETE_TOP_BTM_CAPSULE_2();
  void DELETE_CAPSULE_ANIMAL();
  void DELETE_CAPSULE_MAJAN_PI();
  static constexpr int kCapsuleAnimalTag = 262000;
  static constexpr int kCapsuleTileTag = 262001;
  float GACHA_CAPSULE_SIZE = 0;        // capsule size on screen
  float GACHA_CAPSULE_SCALE = 0;       // the closed capsule's scale
  int GACHA_CAPSULE_COLOR_ANIMAL = 0;  // colour of the last animal capsule
  int GACHA_CAPSULE_COLOR_PI = 0;      // colour of the last tile capsule

  // coffee_can.cpp: the coffee can of a long dry spell
  void MakeCoffreeBtn();
  void DSPCoffreeBtn();
  void PUSH_COFFEEBtn();
  void HIDECoffreeBtn();
  void Play_COFFEE_OPEN_Sound();
  void Play_COFFEE_KARAN_Sound(float dt);
  static constexpr int kCoffeeCanTag = 160240;
  int COFFEE_DSP_FLG = 0;                               // shown or sliding in
  int COFFEE_OPEN_FLG = 0;                              // opened by a first tap
  float COFFEE_POS_X = 0, COFFEE_POS_Y = 0;             // shown position
  pv::NodeRef<pv::Sprite> TEACUP_BTN_OFF_Sp = nullptr;  // the can

  // game_end.cpp: game end, result screen and its buttons
  void GAME_END_ENTAME_MODE();
  void DSP_GAME_RESULT();
  void MakeGameEndBtn();
  // A glowing particle ring on a sprite: colour kind 0 blue, 1 green, 2 yellow, 3 magenta, else red.
  void Effect_FIRE_BALL_MJ_COL(float x, float y, float size, int z, int kind, pv::Node* sprite);
  // The result buttons' handlers; the sender is the push button.
  void CAMERA_BTN_TOUCH_UP(pv::Ref* sender);
  void CAMERA_BTN_TOUCHI_DOWN(pv::Ref* sender);
  void CAMERA_BTN_DRAG_OUT(pv::Ref* sender);
  void CAMERA_BTN_DRAG_IN(pv::Ref* sender);
  void HEART_BTN_TOUCH_UP(pv::Ref* sender);
  void HEART_BTN_TOUCHI_DOWN(pv::Ref* sender);
  void HEART_BTN_DRAG_OUT(pv::Ref* sender);
  void HEART_BTN_DRAG_IN(pv::Ref* sender);
  void HOME_BTN_TOUCH_UP(pv::Ref* sender);
  void HOME_BTN_TOUCHI_DOWN(pv::Ref* sender);
  void HOME_BTN_DRAG_OUT(pv::Ref* sender);
  void HOME_BTN_DRAG_IN(pv::Ref* sender);
  static constexpr int kResultDimmerTag = 272000;
  static constexpr int kResultLogoTag = 272001;
  static constexpr int kResultSlotTag = 280100;  // + slot
  int GEND_ALREADY_PUSH_FLG = 0;                 // the home button has been taken
  pv::Texture2D* EFF_TEXTURE = nullptr;          // the particle rings' picture

  // share.cpp: share text and screen capture
  void Push_TWITTER_RAZOV();
  void Push_TWITTER_RAZOV_CHIEN(float delay);
  std::string GetTwitterTxt();
  static constexpr const char* kShareFileName = "screenshot.png";

  // review_window.cpp: the review request window of the result screen
  void DSP_HEART_WINDOW();
  void DEL_HEART_WINDOW();
  void DEL_HEART_WINDOW_NO_ANIM();
  // The window buttons' handlers; the sender is the push button.
  void REVIEW_NO_BTN_TOUCH_UP(pv::Ref* sender);
  void REVIEW_NO_BTN_TOUCH_DOWN(pv::Ref* sender);
  void REVIEW_NO_BTN_DRAG_OUT(pv::Ref* sender);
  void REVIEW_NO_BTN_DRAG_IN(pv::Ref* sender);
  void REVIEW_YES_BTN_TOUCH_UP(pv::Ref* sender);
  void REVIEW_YES_BTN_TOUCH_DOWN(pv::Ref* sender);
  void REVIEW_YES_BTN_DRAG_OUT(pv::Ref* sender);
  void REVIEW_YES_BTN_DRAG_IN(pv::Ref* sender);
  // Opens this game's store page.
  void GO_APP_URL_JUMP();
  static constexpr int kHeartDimmerTag = 290002;
  static constexpr int kHeartPanelTag = 290003;

  // exit_menu.cpp: the back key's and the home button's menu (to title, settle, close)
  void DSP_EXIT_WINDOW();
  void DEL_EXIT_WINDOW();
  // The buttons have faded in and answer.
  void EXIT_LOCK_OFF();
  // The menu buttons' handlers; the sender is the push button.
  void GO_TOP_BTN_TOUCH_UP(pv::Ref* sender);
  void GO_TOP_BTN_TOUCHI_DOWN(pv::Ref* sender);
  void GO_TOP_BTN_DRAG_OUT(pv::Ref* sender);
  void GO_TOP_BTN_DRAG_IN(pv::Ref* sender);
  void SEISAN_BTN_TOUCH_UP(pv::Ref* sender);
  void SEISAN_BTN_TOUCHI_DOWN(pv::Ref* sender);
  void SEISAN_BTN_DRAG_OUT(pv::Ref* sender);
  void SEISAN_BTN_DRAG_IN(pv::Ref* sender);
  void CLOSE_BTN_TOUCH_UP(pv::Ref* sender);
  void CLOSE_BTN_TOUCHI_DOWN(pv::Ref* sender);
  void CLOSE_BTN_DRAG_OUT(pv::Ref* sender);
  void CLOSE_BTN_DRAG_IN(pv::Ref* sender);
  // The picture's hidden touch area: a random voice in Japanese, one at a time.
  void OPPY_BTN_TOUCHI_DOWN(pv::Ref* sender);
  // A promotion icon: opens its app's store page.
  void Callback_QVAN_BTN(pv::Ref* sender);
  void RANDOM_VOICE_IYAN();
  void NOW_SPEAK_FLG_OFF(float dt);
  // Picks the four promoted apps and their links for the row.
  void SET_QVAN_ICON_NAME();
  // Fills the three stores' promotion tables.
  void INIT_ALL_QVAN_APP_PLAT_HOME();
  static constexpr int kExitDimmerTag = 290000;
  static constexpr int kExitPanelTag = 290001;
  // Tags on the panel.
  static constexpr int kExitGoTopTag = 2;
  static constexpr int kExitSeisanTag = 3;
  static constexpr int kExitCloseTag = 4;
  static constexpr int kExitOppyTag = 12;
  static constexpr int kExitQvanIconTag = 70040;  // + icon
  int NOW_SPEAK_FLG = 0;                          // a voice of the picture area is playing
  std::string URL[8];                             // links of the chosen icons, the first 4 shown

  // leaving.cpp
  // Leaves the play scene (once per visit): save or discard, black fade, pop, "Game_End_Razov".
  void POPSCENE_MJ();
  // Pushes the collection scene.
  void PUSHSCENE_ZUKAN();
  static constexpr int kLeaveFadeTag = 500000;

  // background_jobs.cpp
  // Saves the settled game as play goes on, so that a killed unattended session loses at most a
  // minute: at a spin's end once a minute of game time has passed since the last save, and at every
  // payout's end. Never once the game has ended or while the scene is being left.
  void SAVE_AS_PLAY_GOES_ON(bool payoutEnd);
  static constexpr double kSaveEverySeconds = 60;
  double LAST_SAVE_TIME = 0;  // game time (the director's clock) of the last save of the game

 protected:
  VeskoPlay();

 private:
  pv::KeyValueStore& store();
  // The play scene's physics world, and the scene with its layer added (when there is one).
  static pv::Scene* NewPhysicsScene();
  static pv::Scene* WithLayer(pv::Scene* scene, VeskoPlay* layer);
  // Helpers of the feature files, given the layer.
  // presentation/freeze.cpp
  static void MakeNoise(VeskoPlay& p, int baseTag);
  static bool NoiseTvOff(VeskoPlay& p, int baseTag, const char* step);
  static void ScheduleNoise(VeskoPlay& p, bool full);
  static void PlayFreezeEffect(const VeskoPlay& p, const char* name, const char* what);
  // presentation/freeze_climax.cpp
  static void ShowPhrases(VeskoPlay& p, const std::vector<const char*>& pictures);
  static void StartTileLights(VeskoPlay& p, const char* what);
  // presentation/lamp_dances.cpp
  static void LightLamps(VeskoPlay& p, const char* left, const char* right);
  template <typename Moves>
  static void DanceEveryLamp(VeskoPlay& p, std::function<void()> recolour, Moves build);
  static void Wave(VeskoPlay& p, pv::Sprite* lamp, float inX, float outX);
  static void StopFigures(VeskoPlay& p);
  // presentation/play_music.cpp
  static bool MayStartMusic(const VeskoPlay& p, const char* what);
  static void PlayEffect(const VeskoPlay& p, const char* name, const char* what);
  // presentation/reach_lamps.cpp
  static void SetLampPictures(VeskoPlay& p, const char* rightColours, const bool litL[3], const bool litR[3]);
  static void ShowOverlays(VeskoPlay& p);
  // presentation/spot_animations.cpp
  static void MakeSpot(VeskoPlay& p, const std::string& bg, const std::string& woman, const std::string& word,
                       uint8_t tileOpacity);
  static void RunCallSpot(VeskoPlay& p, bool stopAtEnd);
  // presentation/story_panels.cpp
  static void ShowPanel(VeskoPlay& p, int round, pv::Sprite* bg, pv::Sprite* plate, pv::Sprite* woman, pv::Sprite* txt,
                        pv::Sprite* otherBg, pv::Sprite* otherPlate, pv::Sprite* otherWoman, pv::Sprite* otherTxt);
  // play/neon_lamps.cpp
  static void StartChase(VeskoPlay& p, float step, bool backAndForth);
  // play/play_sounds.cpp
  static void PlayHandleOrButton(const VeskoPlay& play, const char* caller, const char* effect);
  // prizes/exit_menu.cpp
  static bool TakeExitButton(VeskoPlay& play, const char* name, pv::Ref* sender);
  // prizes/game_end.cpp
  static void PressOpacity(const VeskoPlay& play, const char* name, pv::Ref* sender, uint8_t opacity);
  // prizes/payout.cpp
  static void MoveBoxPicture(pv::Node* picture, pv::FiniteTimeAction* move);
};
