// The opening movie: seven full-window pages in three groups, then the gallery starts.
#include <cstdio>

#include "collection/razov_zukan.h"
#include "common/play_mode.h"
#include "platform/engine.h"

namespace {

// These lengths in seconds also decide when each group of pages starts, because
// SPECIAL_MOVIE_START adds them up; changing one shifts the later groups.
constexpr float kStartDelay = 0.5f;
constexpr float kSlideIn = 0.4f;
constexpr float kDrift = 3.2f;
constexpr float kFadeOut = 0.3f;
constexpr float kPause1 = 0.7f;
constexpr float kPause2 = 1.4f;
constexpr float kFinalPause = 0.2f;
constexpr float kBreath = 0.6f;

// The seventh page exists in one variant only.
constexpr const char* kPages[RazovZukan::kMoviePageCount] = {"SPM_01_%d.png", "SPM_02_%d.png", "SPM_03_%d.png",
                                                             "SPM_04_%d.png", "SPM_05_%d.png", "SPM_06_%d.png",
                                                             "SPM_07_%d.png"};

}  // namespace

// Each page waits out its group's start time in its own sequence. The sums give t1 = 5.1 and t2 =
// 10.4, so pages 0 and 1 enter at 0.5 seconds, 2 and 3 at 5.1, and 4 to 6 at 10.4.
void RazovZukan::SPECIAL_MOVIE_START() {
  const float W = WIN_SIZE.width, H = WIN_SIZE.height;
  // Summed in this order in single precision.
  float t1 = kStartDelay;
  t1 += kSlideIn;
  t1 += kDrift;
  t1 += kFadeOut;
  t1 += kPause1;
  float t2 = t1;
  t2 += kSlideIn;
  t2 += kDrift;
  t2 += kFadeOut;
  t2 += kPause2;
  const float firstStay = t1 + kDrift;

  const pv::Vec2 centre(W / 2, H / 2);
  const int lang = LanguageTypeOf(setting_lang_type);
  for (int k = 0; k < kMoviePageCount; ++k) {
    char file[32];
    std::snprintf(file, sizeof file, kPages[k], k == 6 ? 1 : lang);
    pv::Sprite* page = pv::Sprite::create(file);
    if (!page) {
      pv::Log("RazovZukan::SPECIAL_MOVIE_START() spc_sp[%d] %s NULL", k, file);
      continue;
    }
    const bool fromLeft = k == 0 || k == 2 || k == 4;
    page->setScale(W / 640.0f);
    page->setOpacity(255);
    page->setPosition(fromLeft ? -W : 2 * W, H / 2);
    addChild(page, kTagMoviePage + k, kTagMoviePage + k);

    const float wait = k == 0 || k == 1 ? kStartDelay : k <= 3 ? t1 : t2;
    auto slideIn = [&] { return pv::EaseIn::create(pv::MoveTo::create(kSlideIn, centre), 2); };
    auto drift = [&] {
      // The drift goes on in the direction the page came from: with W 640, 32 units right for
      // pages 2 and 4, 32 left for the others.
      const float dx = (k == 2 || k == 4) ? 0.05f * W : -0.05f * W;
      return pv::MoveTo::create(kDrift, pv::Vec2(W / 2 + dx, H / 2));
    };
    std::vector<pv::FiniteTimeAction*> steps = {pv::DelayTime::create(wait), slideIn()};
    if (k == 0) {
      steps.push_back(pv::DelayTime::create(firstStay));
      steps.push_back(pv::FadeTo::create(kFadeOut, 0));
    } else {
      steps.push_back(drift());
      steps.push_back(pv::FadeTo::create(kFadeOut, 0));
    }
    // The last page carries the end of the movie: 10.4 + 0.4 + 3.2 + 0.3 + 0.2 puts
    // SPECIAL_MOVIE_END at 14.5 seconds.
    if (k == 6) {
      steps.push_back(pv::DelayTime::create(kFinalPause));
      steps.push_back(pv::CallFunc::create([this] { SPECIAL_MOVIE_END(); }));
    }
    page->runAction(pv::Sequence::create(steps));
    if (k == 0) {
      // The first page breathes while the others come and go; run after the main sequence, it
      // decides the opacity, and its last step fades the page out.
      std::vector<pv::FiniteTimeAction*> breath;
      // Fifteen steps of 0.6 seconds and the closing fade take 9.6 seconds, so the page is gone
      // before the third group enters at 10.4.
      for (int i = 0; i < 15; ++i) breath.push_back(pv::FadeTo::create(kBreath, i % 2 == 0 ? 255 : 180));
      breath.push_back(pv::FadeTo::create(kBreath, 0));
      page->runAction(pv::Sequence::create(breath));
    }
  }
}

void RazovZukan::SPECIAL_MOVIE_END() {
  for (int k = 0; k < kMoviePageCount; ++k) {
    if (pv::Node* page = getChildByTag(kTagMoviePage + k)) {
      removeChild(page, true);
      pv::Log("RazovZukan::SPECIAL_MOVIE_END() spc_sp[%d] 削除成功>>>>>>>>>>>>>", k);
    } else {
      pv::Log("RazovZukan::SPECIAL_MOVIE_END() spc_sp[%d] 削除失敗>>>>>>>>>>>>>", k);
    }
  }
  // The same one-second delay as for the rays below, so picture and light start together.
  CF_BIG_FADEON_START(1.0f);
  scheduleOnce([this](float dt) { GIRAGIRA_START(dt); }, 1.0f, "GIRAGIRA_START");
  DISP_7_BTN_ANIMATION();
  MakeQuorvaneStar();
  ALL_TOUCH_DISABLE_FLG = 0;
}

// Both indexes go back to 0 before CHG_SONG_EXP and CF_IMAGE_CHANGE read them. Touch stays
// disabled until SPECIAL_MOVIE_END.
void RazovZukan::SPECIAL_MOVIE_RESTART() {
  for (int tag : {kTagTopLogo, kTagBottomLogo})
    if (pv::Node* logo = getChildByTag(tag)) removeChild(logo, true);
  ALL_TOUCH_DISABLE_FLG = 1;
  NOW_SONG_NO = 0;
  NOW_ANIMAL_NO = 0;
  // A change still sliding would otherwise finish under the movie, or bring a disc into the gallery.
  if (CD_frame) {
    CD_frame->stopAllActions();
    CD_frame->setPosition(UKIYOE_X, UKIYOE_Y);
  }
  if (pv::Node* picture = getChildByTag(kTagAnimal)) picture->stopAllActions();
  // The sequences just stopped held the unlock step, so the lock is opened by hand.
  CHG_LOCK_FLG = 0;
  if (MUSIC_MODE_FLG == 1) {
    CF_END_CD_DEL();
    FADE_OFF_SONG_EXP();
  }
  CHG_SONG_EXP();
  MUSIC_MODE_FLG = 0;
  BGM_STOP();
  GIRAGIRA_STOP();
  CF_IMAGE_CHANGE();
  // After CF_IMAGE_CHANGE, which makes the caption opaque; picture and caption must stay hidden
  // until the movie ends.
  if (pv::Node* picture = getChildByTag(kTagAnimal)) {
    picture->setColor(pv::Color3B(255, 255, 255));
    picture->setOpacity(0);
    if (pv::Node* caption = picture->getChildByTag(kTagFace)) {
      caption->stopAllActions();
      caption->setOpacity(0);
    }
  }
  HIDE_7_BTN_ANIMATION_TIME0();
  SPECIAL_MOVIE_START();
  CD_BGM_START(0);
}
