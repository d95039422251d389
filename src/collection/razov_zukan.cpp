/*
 * Brings the collection screen to life and takes it down again. createScene only yields a bare
 * layer; setPlaymodeRazov must follow, and it reads the stored flags into fields, builds the nodes
 * from those fields and only then attaches the touch and key listeners. The fields are shared by
 * the whole class, so the order of these steps matters more than the steps themselves. The exit
 * button and the back key both end in POPSCENE_ZUKAN, where POP_DONE_FLG lets one request through.
 */
#include "collection/razov_zukan.h"

#include "common/audio_manager.h"
#include "common/audio_settings.h"
#include "common/scene_events.h"
#include "common/stored_keys.h"
#include "platform/create_helper.h"
#include "platform/engine.h"

pv::Scene* RazovZukan::createScene() { return pv::SceneWithLayer<RazovZukan>(); }

RazovZukan* RazovZukan::create() {
  RazovZukan* layer = new RazovZukan();
  return pv::FinishCreate(layer, layer->init());
}

RazovZukan::~RazovZukan() {
  pv::Log("RazovZukan::~RazovZukan()");
  TOUCH_TAG_LIST.clear();
}

bool RazovZukan::init() { return pv::Layer::init(); }

// The reads come before makeInitGuiRazovZukan because the build uses their results: the language
// picks the song names, and SPECIAL_MOVIE_FLG picks the opening.
void RazovZukan::setPlaymodeRazov(int unused) {
  pv::Log("RazovZukan::setPlaymodeRazov(%d)", unused);
  pUserDefault = pv::KeyValueStore::getInstance();
  GetUserDefaultData();
  READ_GACHA_CHARA_FLG();
  READ_ALL_SONG_OPEN_FLG();
  READ_AUDIO_REAL_DATA();
  NOT_OPEN_ALPHA = 255.0f;
  SPECIAL_MOVIE_FLG = StoredKeys::readInt(*pUserDefault, StoreKey::BRENDALOW_OPENING_MODE);
  makeInitGuiRazovZukan();
  initTouchSetting();
  // The build above has already branched on the flag, so clearing it here does not cancel the
  // movie. Cleared before the build, it would give the normal entrance instead.
  if (SPECIAL_MOVIE_FLG == 1) {
    // Stored before the movie ends: leaving during it does not bring it back.
    SPECIAL_MOVIE_FLG = 0;
    StoredKeys::writeInt(*pUserDefault, StoreKey::BRENDALOW_OPENING_MODE, 0);
    pUserDefault->flush();
    pv::Log("RazovZukan::setPlaymodeRazov() opening movie stored as played");
  }
  pv::EventListenerKeyboard* keys = pv::EventListenerKeyboard::create();
  keys->onKeyReleased = [this](pv::KeyCode key, pv::Event* event) { onKeyReleased(key, event); };
  pv::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(keys, this);
}

void RazovZukan::RCV_TwitterResponceAndroid(int code) {
  // Codes other than 1 and -1 fall through to the last word, so 0 and 7 both log "cancelled".
  const char* outcome = code == 1 ? "posted" : code == -1 ? "no share client" : "cancelled";
  pv::Log("RazovZukan::RCV_TwitterResponceAndroid() %s (code %d)", outcome, code);
}

void RazovZukan::GetUserDefaultData() {
  // The fallback lets the read work before setPlaymodeRazov has set pUserDefault; the other READ
  // methods do the same.
  pv::KeyValueStore& s = pUserDefault ? *pUserDefault : *pv::KeyValueStore::getInstance();
  setting_lang_type = StoredKeys::readInt(s, StoreKey::setting_lang_type);
}

void RazovZukan::READ_GACHA_CHARA_FLG() {
  pv::KeyValueStore& s = pUserDefault ? *pUserDefault : *pv::KeyValueStore::getInstance();
  for (int i = 0; i < kAnimalCount; ++i)
    SYS_GET_GACHA_CHARA_FLG[i] = StoredKeys::readInt(s, StoreKey::SYS_GET_GACHA_CHARA_FLG, i);
}

void RazovZukan::READ_ALL_SONG_OPEN_FLG() {
  pv::KeyValueStore& s = pUserDefault ? *pUserDefault : *pv::KeyValueStore::getInstance();
  for (int i = 0; i < kSongFlagCount; ++i)
    SYS_SONG_OPEN_FLG[i] = StoredKeys::readInt(s, StoreKey::SYS_SONG_OPEN_FLG, i);
}

void RazovZukan::READ_AUDIO_REAL_DATA() {
  AudioSettings::Read(pUserDefault ? *pUserDefault : *pv::KeyValueStore::getInstance()).ApplyTo(*this);
}

// WIN_SIZE comes first since the aspect class, the font size and the layout derive from it. The
// effect textures and the bands precede the buttons, which need both the glow picture and
// BNR_TOP_BTM_Y.
void RazovZukan::makeInitGuiRazovZukan() {
  WIN_SIZE = pv::Director::getInstance()->getWinSize();
  ASPECT_TYPE = GET_ASPECT_4_3();
  SET_EFF_TEXTURE();
  init_font_size();
  // While this is 1 the touch handlers still claim each touch but act on none.
  ALL_TOUCH_DISABLE_FLG = SPECIAL_MOVIE_FLG == 1 ? 1 : 0;

  pVeskoData = std::make_unique<Vesko_Data>();
  pVeskoData->Init_Name_Array_UKIYOE();
  pVeskoData->Init_Name_Array_UKIYOE_TXT();
  pVeskoData->Init_Name_Array_SONG_ALL(1, setting_lang_type);
  SONG_NUM = pVeskoData->GET_SONG_NUM();
  NOW_SONG_NO = 0;

  makeBackGroung();
  makeBannerBands();
  makeUkiyoeAnimal();
  make_7_btn();
  CD_frame_Make();
  MAGIC_frame_Make();
  // The bar starts out hidden; PushUP_7_BTN refuses presses until the slide's end sets this to 1.
  ALL_BTN_DISPLAY_FLG = 0;
  MUSIC_MODE_FLG = 0;
  MakeGuragira(0);

  if (SPECIAL_MOVIE_FLG == 1) {
    SPECIAL_MOVIE_START();
  } else {
    CF_BIG_FADEON_START(1.0f);
    scheduleOnce([this](float dt) { GIRAGIRA_START(dt); }, 1.0f, "GIRAGIRA_START");
    DISP_7_BTN_ANIMATION();
  }
  // The music starts at once, also under the opening movie.
  CD_BGM_START(0);
  MAKE_SONG_EXP();
}

void RazovZukan::initTouchSetting() {
  pv::EventListenerTouchOneByOne* touch = pv::EventListenerTouchOneByOne::create();
  touch->setSwallowTouches(true);
  touch->onTouchBegan = [this](pv::Touch* t, pv::Event* e) { return onTouchBegan(t, e); };
  touch->onTouchMoved = [this](pv::Touch* t, pv::Event* e) { onTouchMoved(t, e); };
  touch->onTouchEnded = [this](pv::Touch* t, pv::Event* e) { onTouchEnded(t, e); };
  pv::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(touch, this);
}

int RazovZukan::GET_ASPECT_4_3() const {
  // The ratio in single precision against the double limits: 1000 x 1350 is not below 1.35.
  float ratio = WIN_SIZE.height / WIN_SIZE.width;
  // For example 768 x 1024 gives 1.33 and class 1, 640 x 960 gives 1.5 and class 2, 640 x 1136
  // gives 1.775 and class 0.
  if (ratio < 1.35) return 1;
  if (ratio < 1.52) return 2;
  return 0;
}

void RazovZukan::init_font_size() { FONT_SIZE = WIN_SIZE.width / 34.0f; }

void RazovZukan::PlayBTNPushSound() {
  if (sound_on_flg != 1) return;
  AudioManager::getInstance()->playSe("butotn6", false, SE_VOLUME * 0.5f);
}

void RazovZukan::BGM_STOP() { pv::MusicPlayer::getInstance().stopBackgroundMusic(); }

void RazovZukan::POPSCENE_ZUKAN() {
  pv::Log("RazovZukan::POPSCENE_ZUKAN >>>>>>>");
  pv::Director* director = pv::Director::getInstance();
  if (!director->getRunningScene()) {
    pv::Log("running scene should not null");
    return;
  }
  // The exit button and the back key may both arrive before the fade takes over the input; a
  // second pop would take the play scene with it.
  if (POP_DONE_FLG == 1) {
    pv::Log("RazovZukan::POPSCENE_ZUKAN() already leaving");
    return;
  }
  // Set only after the running-scene test, so a call that found no scene can be repeated.
  POP_DONE_FLG = 1;
  BGM_STOP();
  director->popSceneWithFade(0.8f);
  director->getEventDispatcher()->dispatchCustomEvent(SceneEvents::kZukanEnd);
}

void RazovZukan::onKeyReleased(pv::KeyCode key, pv::Event* event) {
  pv::Log("RazovZukan::onKeyReleased() key %d", static_cast<int>(key));
  // The back key passes neither the touch lock nor the bar test, so it also leaves during the
  // opening movie and the auto preview.
  if (key != pv::KeyCode::BACK) return;
  PlayBTNPushSound();
  POPSCENE_ZUKAN();
}
