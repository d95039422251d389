#pragma once
// The collection layer with the inner state the tests read and set. Tests make this type in place of
// the collection so that they reach its protected members without a cast.
#include "collection/razov_zukan.h"
#include "platform/create_helper.h"

class ZukanProbe : public RazovZukan {
 public:
  static pv::Scene* createScene() { return pv::SceneWithLayer<ZukanProbe>(); }
  static ZukanProbe* create() {
    auto* layer = new ZukanProbe();
    return pv::FinishCreate(layer, layer->init());
  }
  // A collection the game pushed itself is no probe: its members are read through the member
  // pointers named here, e.g. ZukanProbe::Of(zukan, &ZukanProbe::TOUCH_TAG_LIST).
  template <class T>
  static T& Of(RazovZukan* layer, T RazovZukan::*member) {
    return layer->*member;
  }

  using RazovZukan::ALL_BTN_DISPLAY_FLG;
  using RazovZukan::ALL_TOUCH_DISABLE_FLG;
  using RazovZukan::ASPECT_TYPE;
  using RazovZukan::AUTO_MODE_FLG;
  using RazovZukan::bgm_on_flg;
  using RazovZukan::BGM_VOLUME;
  using RazovZukan::BNR_BTM_CY;
  using RazovZukan::BNR_TOP_BTM_Y;
  using RazovZukan::BNR_TOP_CY;
  using RazovZukan::BNR_TOP_H;
  using RazovZukan::BTN_BASE_Sp;
  using RazovZukan::BTN_DSP_X;
  using RazovZukan::BTN_DSP_Y;
  using RazovZukan::BTN_FACE_Sp;
  using RazovZukan::cd_circle_sp;
  using RazovZukan::CD_frame;
  using RazovZukan::CD_START_FLG;
  using RazovZukan::CHG_LOCK_FLG;
  using RazovZukan::FONT_SIZE;
  using RazovZukan::IsAnimalOwned;
  using RazovZukan::IsSongOpen;
  using RazovZukan::MAGIC_frame;
  using RazovZukan::MAGIC_FUTOUMEI_Y;
  using RazovZukan::MAGIC_TOUMEI_Y;
  using RazovZukan::MUSIC_MODE_FLG;
  using RazovZukan::NOW_ANIMAL_NO;
  using RazovZukan::NOW_SONG_NO;
  using RazovZukan::POPSCENE_ZUKAN;
  using RazovZukan::pVeskoData;
  using RazovZukan::READ_ALL_SONG_OPEN_FLG;
  using RazovZukan::READ_GACHA_CHARA_FLG;
  using RazovZukan::SE_VOLUME;
  using RazovZukan::setting_lang_type;
  using RazovZukan::SONG_NUM;
  using RazovZukan::sound_on_flg;
  using RazovZukan::SYS_GET_GACHA_CHARA_FLG;
  using RazovZukan::SYS_SONG_OPEN_FLG;
  using RazovZukan::TOUCH_TAG_LIST;
  using RazovZukan::UKIYOE_SCALE;
  using RazovZukan::UKIYOE_X;
  using RazovZukan::UKIYOE_Y;

 protected:
  ZukanProbe() = default;
};
