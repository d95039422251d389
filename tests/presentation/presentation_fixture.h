#pragma once
// A running play scene whose layer holds what the set-up and the board give the presentation: the
// settings, the board's rows, the UI shadows, the reach lamps and the dot display's frame.
#include <string>

#include "platform/director.h"
#include "platform/random.h"
#include "platform/scene.h"
#include "platform/sprite.h"
#include "platform/texture2d.h"
#include "play/play_probe.h"
#include "support/game_fixture.h"

class PresentationFixture : public GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    pv::Scene* scene = PlayProbe::createScene();
    pv::Director::getInstance()->runWithScene(scene);
    play_ = dynamic_cast<PlayProbe*>(scene->getChildren()[1]);
    RunFor(1.0 / 45);
    play_->WIN_SIZE = pv::Size(640, 1136);
    play_->USER_DEFAULT = store_.get();
    play_->sound_on_flg = 1;
    play_->bgm_on_flg = 1;
    play_->vib_on_flg = 1;
    play_->SE_VOLUME = 1.0f;
    play_->BGM_VOLUME = 0.5f;
    play_->setting_lang_type = 2;
    play_->INIT_MJ_PARAMETER();
    // A bonus's size; with the handle off and no doll box a payout waits at its first ball.
    play_->BONUS_DEDAMA_DATA();
    play_->HANDLE_STATE = 0;
    play_->CONTENT_DATA = std::make_unique<Vesko_Data>();
    play_->CONTENT_DATA->Init_Name_Array_SONG_ALL(0, 2);
    // A reel window of 480 with cells of 160.
    const float rows[3] = {700, 540, 380};
    for (int i = 0; i < 3; ++i) play_->REACH_LAMP_Y[i] = play_->BOARD_ROW_Y[i] = rows[i];
    play_->REACH_LAMP_SIZE = 160;
    AddShadow(PlayProbe::kTopUiShadowTag);
    AddShadow(PlayProbe::kBtmUiShadowTag);
    play_->Make_Reach_LAMP();
    play_->MakeDotBorderSc();
  }

  void AddShadow(int tag) {
    pv::Sprite* s = pv::Sprite::create();
    s->setTextureRect(pv::Rect(0, 0, 640, 100));
    s->setOpacity(100);
    play_->addChild(s, tag, tag);
  }

  // The picture a sprite shows, as its file name.
  static std::string Picture(const pv::Sprite* s) {
    if (!s || !s->getTexture()) return "";
    const std::string& key = s->getTexture()->getKey();
    const size_t slash = key.find_last_of('/');
    return slash == std::string::npos ? key : key.substr(slash + 1);
  }

  int MusicStarted(const std::string& file) const {
    int n = 0;
    for (const std::string& f : stage_.audioFiles(pv::AudioCall::Kind::PlayMusic))
      if (f.find(file) != std::string::npos) ++n;
    return n;
  }

  // A seed whose first game draw satisfies the test.
  template <typename Pred>
  static uint64_t SeedWhere(Pred pred) {
    for (uint64_t seed = 1;; ++seed) {
      pv::SeedRandom(seed);
      if (pred(pv::Random32())) return seed;
    }
  }

  PlayProbe* play_ = nullptr;
};
