#include "collection/razov_zukan.h"

#include "common/play_mode.h"
#include "common/stored_keys.h"
#include "platform/create_helper.h"
#include "platform/director.h"
#include "platform/event_dispatcher.h"
#include "platform/event_listener_keyboard.h"
#include "platform/log.h"
#include "platform/scene.h"
#include "platform/store.h"
#include "play/vesko_play.h"

namespace {

float VolumeOf(int level) { return VeskoPlay::VolumeOfLevel(level); }

}  // namespace

pv::Scene* RazovZukan::createScene() {
  pv::Scene* scene = pv::Scene::create();
  RazovZukan* layer = RazovZukan::create();
  if (layer) scene->addChild(layer, 0);
  return scene;
}

RazovZukan* RazovZukan::create() {
  RazovZukan* layer = new RazovZukan();
  return pv::FinishCreate(layer, layer->init());
}

RazovZukan::~RazovZukan() { pv::Log("RazovZukan::~RazovZukan()"); }

bool RazovZukan::init() { return pv::Layer::init(); }

void RazovZukan::setPlaymodeRazov(int unused) {
  pv::Log("RazovZukan::setPlaymodeRazov(%d)", unused);
  READ_AUDIO_REAL_DATA();
  GetUserDefaultData();
  READ_GACHA_CHARA_FLG();
  READ_ALL_SONG_OPEN_FLG();
  pVeskoData = std::make_unique<Vesko_Data>();
  pVeskoData->Init_Name_Array_UKIYOE();
  pVeskoData->Init_Name_Array_UKIYOE_TXT();
  pVeskoData->Init_Name_Array_SONG_ALL(1, setting_lang_type);
  pv::KeyValueStore& s = *pv::KeyValueStore::getInstance();
  BRENDALOW_OPENING_MODE = StoredKeys::readInt(s, StoreKey::BRENDALOW_OPENING_MODE);
  if (BRENDALOW_OPENING_MODE == 1) {
    // The opening movie plays once; its pictures come with the collection's screen.
    pv::Log("RazovZukan::setPlaymodeRazov() opening movie");
    StoredKeys::writeInt(s, StoreKey::BRENDALOW_OPENING_MODE, 0);
    s.flush();
  }
  pv::EventListenerKeyboard* keys = pv::EventListenerKeyboard::create();
  keys->onKeyReleased = [this](pv::KeyCode key, pv::Event* event) { onKeyReleased(key, event); };
  pv::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(keys, this);
}

void RazovZukan::RCV_TwitterResponceAndroid(int code) {
  const char* outcome = code == 1 ? "posted" : code == -1 ? "no share client" : "cancelled";
  pv::Log("RazovZukan::RCV_TwitterResponceAndroid() %s (code %d)", outcome, code);
}

void RazovZukan::READ_AUDIO_REAL_DATA() {
  pv::KeyValueStore& s = *pv::KeyValueStore::getInstance();
  sound_on_flg = StoredKeys::readInt(s, StoreKey::sound_on_flg);
  bgm_on_flg = StoredKeys::readInt(s, StoreKey::bgm_on_flg);
  BGM_VOLUME_LVL = StoredKeys::readInt(s, StoreKey::BGM_VOLUME_LVL);
  SE_VOLUME_LVL = StoredKeys::readInt(s, StoreKey::SE_VOLUME_LVL);
  BGM_VOLUME = VolumeOf(BGM_VOLUME_LVL);
  SE_VOLUME = VolumeOf(SE_VOLUME_LVL);
}

void RazovZukan::GetUserDefaultData() {
  pv::KeyValueStore& s = *pv::KeyValueStore::getInstance();
  vib_on_flg = StoredKeys::readInt(s, StoreKey::vib_on_flg);
  setting_lang_type = LanguageTypeOf(StoredKeys::readInt(s, StoreKey::setting_lang_type));
}

void RazovZukan::READ_GACHA_CHARA_FLG() {
  pv::KeyValueStore& s = *pv::KeyValueStore::getInstance();
  for (int i = 0; i < 24; ++i) SYS_GET_GACHA_CHARA_FLG[i] = StoredKeys::readInt(s, StoreKey::SYS_GET_GACHA_CHARA_FLG, i);
}

void RazovZukan::READ_ALL_SONG_OPEN_FLG() {
  pv::KeyValueStore& s = *pv::KeyValueStore::getInstance();
  for (int i = 0; i < 17; ++i) SYS_SONG_OPEN_FLG[i] = StoredKeys::readInt(s, StoreKey::SYS_SONG_OPEN_FLG, i);
}

void RazovZukan::POPSCENE_ZUKAN() {
  if (POP_DONE_FLG == 1) return;
  POP_DONE_FLG = 1;
  pv::Director::getInstance()->popSceneWithFade(0.8f);
  pv::Director::getInstance()->getEventDispatcher()->dispatchCustomEvent(VeskoPlay::kZukanEndEvent);
}

void RazovZukan::onKeyReleased(pv::KeyCode key, pv::Event* event) {
  if (key == pv::KeyCode::BACK) POPSCENE_ZUKAN();
}
