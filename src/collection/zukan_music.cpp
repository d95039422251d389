// The music player: the disc lying flat on the picture's place, the song caption and the songs.
#include <cmath>

#include "collection/razov_zukan.h"
#include "platform/engine.h"

namespace {

constexpr const char* kDiscPicture = "CD_IMAGE_2_600x600.png";
constexpr pv::Color3B kLockedGrey{128, 128, 128};

}  // namespace

// An index outside the flag array counts as locked. The bound is kSongFlagCount, not the SONG_NUM
// that ChangeSong wraps at.
bool RazovZukan::IsSongOpen(int n) const { return n >= 0 && n < kSongFlagCount && SYS_SONG_OPEN_FLG[n] == 1; }

// A locked song has its own caption text; without pVeskoData the caption is empty.
std::string RazovZukan::SongCaption(int n) const {
  if (!pVeskoData) return "";
  return IsSongOpen(n) ? pVeskoData->GET_File_NAME_CD_SONG_EXP(n) : pVeskoData->GET_File_NAME_CD_SONG_CLOSE(n);
}

// Reads UKIYOE_X and UKIYOE_Y, so makeUkiyoeAnimal must have run. With a window 640 wide the disc
// is 448 across, CD_SCALE is about 0.747, and the flattened disc's lower edge lies 112 below its
// centre.
void RazovZukan::CD_frame_Make() {
  const float d = WIN_SIZE.width * 0.7f;
  CD_SIZE = 600.0f;
  CD_SCALE = d / CD_SIZE;
  CD_Y = UKIYOE_Y;
  SONG_EXP_Y1 = UKIYOE_Y - d * 0.5f * 0.5f;  // the flattened disc's lower edge
  CD_START_FLG = 0;
  CD_END_FLG = 0;
  CD_frame = pv::Node::create();
  CD_frame->setAnchorPoint(pv::Vec2(0.5f, 0.5f));
  CD_frame->setPosition(UKIYOE_X, UKIYOE_Y);
  CD_frame->setScale(1.0f, 0.5f);  // the disc lies flat
  addChild(CD_frame, kTagDiscFrame, kTagDiscFrame);
}

// The height is 65 percent of the way from SONG_EXP_Y2 to SONG_EXP_Y1, so both must be set first:
// 200 and 500 give 350 + 45 = 395. The label starts hidden.
void RazovZukan::MAKE_SONG_EXP() {
  // A little above the middle between the button row and the disc.
  const float y = (SONG_EXP_Y2 + SONG_EXP_Y1) * 0.5f + (SONG_EXP_Y1 - SONG_EXP_Y2) * 0.15f;
  pv::Label* label =
      pv::Label::createWithSystemFont(SongCaption(NOW_SONG_NO), "ArialRoundedMTBold", FONT_SIZE * 1.8f, pv::Size::ZERO,
                                      pv::TextHAlignment::CENTER, pv::TextVAlignment::TOP);
  if (!label) {
    pv::Log("RazovZukan::MAKE_SONG_EXP() music_infoLabel NULL");
    return;
  }
  label->setColor(pv::Color3B(0, 0, 0));
  label->setPosition(WIN_SIZE.width * 0.5f, y);
  label->setOpacity(0);
  addChild(label, kTagSongCaption, kTagSongCaption);
}

// A locked song returns before the player is touched, so whatever is playing goes on. Callers that
// change songs therefore call BGM_STOP first.
void RazovZukan::CD_BGM_START(float) {
  if (bgm_on_flg != 1 || !IsSongOpen(NOW_SONG_NO) || !pVeskoData) return;
  pv::MusicPlayer::getInstance().setBackgroundMusicVolume(BGM_VOLUME);
  pv::MusicPlayer::getInstance().playBackgroundMusic(pVeskoData->GET_File_NAME_CD_SONG_MP3(NOW_SONG_NO), true);
}

void RazovZukan::PushMusicBtn() {
  // A running picture or disc change would bring the picture back under the disc, or a new disc
  // into the gallery.
  if (CHG_LOCK_FLG == 1) {
    pv::Log("RazovZukan::PushMusicBtn() LOCK RETURN _/_/_/");
    return;
  }
  // CD_START_FLG and CD_END_FLG cover the time the disc takes to appear or vanish; a press during
  // either is refused, so two disc animations never overlap through this button.
  if (MUSIC_MODE_FLG == 0) {
    if (CD_START_FLG == 1 || CD_END_FLG == 1) return;
    CD_START_FLG = 1;
    StartMusicMode();
    HIDE_AUTO_BTN_ANIMATION();
    MAGIC_TOUMEI_CHG();
  } else {
    if (CD_END_FLG == 1 || CD_START_FLG == 1) return;
    CD_END_FLG = 1;
    EndMusicMode();
    DISP_AUTO_BTN_ANIMATION();
  }
}

void RazovZukan::StartMusicMode() {
  MUSIC_MODE_FLG = 1;
  CF_SML_FADEOFF();
  CD_Animation_Start();
}

// Nothing here stops the song, so it plays on in the gallery. CF_BIG_FADEON also puts the magic
// circle back if the current animal is sealed.
void RazovZukan::EndMusicMode() {
  MUSIC_MODE_FLG = 0;
  CD_Animation_Stop();
  FADE_OFF_SONG_EXP();
  CF_BIG_FADEON();
}

// Overwrites both sprite fields, so an earlier disc must go through RemoveDisc first, or it would
// stay in the frame with no field pointing to it. Either sprite may be null afterwards.
void RazovZukan::MakeDisc(bool open, uint8_t opacity) {
  if (!CD_frame) {
    pv::Log("RazovZukan::MakeDisc() CD_frame NULL RETURN");
    return;
  }
  cd_circle_sp = pv::Sprite::create(kDiscPicture);
  onpu_sp = pv::Sprite::create(kDiscPicture);
  for (pv::Sprite* sp : {cd_circle_sp, onpu_sp}) {
    if (!sp) continue;
    sp->setAnchorPoint(pv::Vec2(0.5f, 0.5f));
    sp->setPosition(0, 0);
    sp->setScale(CD_SCALE);
  }
  if (cd_circle_sp) {
    cd_circle_sp->setOpacity(opacity);
    cd_circle_sp->setColor(open ? pv::Color3B(255, 255, 255) : kLockedGrey);
    CD_frame->addChild(cd_circle_sp, 1, 1);
  }
  if (onpu_sp) {
    onpu_sp->setOpacity(0);  // only its notes show
    CD_frame->addChild(onpu_sp, 2, 2);
  }
}

// Spin, growth and fade run side by side on the disc. A locked song's disc appears grey and does
// not turn. The growth sequence ends in CF_START_CD_STAR, which lets the music button work again.
void RazovZukan::CD_Animation_Start() {
  const bool open = IsSongOpen(NOW_SONG_NO);
  MakeDisc(open, 0);
  if (!cd_circle_sp) return;
  if (open)
    cd_circle_sp->runAction(
        pv::RepeatForever::create(pv::Sequence::create(pv::DelayTime::create(0), pv::RotateBy::create(1.0f, 360))));
  cd_circle_sp->runAction(pv::Sequence::create(pv::DelayTime::create(0), pv::ScaleTo::create(0, CD_SCALE * 0.25f),
                                               pv::ScaleTo::create(CF_TIME, CD_SCALE),
                                               pv::CallFunc::create([this] { CF_START_CD_STAR(); })));
  cd_circle_sp->runAction(
      pv::Sequence::create(pv::DelayTime::create(0), pv::FadeTo::create(0, 0), pv::FadeTo::create(CF_TIME, 255)));
}

void RazovZukan::CF_START_CD_STAR() {
  if (!cd_circle_sp) {
    pv::Log("RazovZukan::CF_START_CD_STAR() cd_circle_sp NULL RETUNR");
    return;
  }
  // Stars and notes belong to open songs only. With CD_SIZE 600 the first three star arguments are
  // 60, 300 and 180.
  if (IsSongOpen(NOW_SONG_NO)) {
    Effect_FIRE_BALL_MJ_CD_STAR(CD_SIZE * 0.1f, CD_SIZE * 0.5f, CD_SIZE * 0.3f, 1, 2, cd_circle_sp);
    Effect_ONPU_MJ_CD_STAR_02(300, 120, 180, 1, 0, onpu_sp);
  }
  CD_START_FLG = 0;
  FADE_ON_SONG_EXP();
}

// Shrinks and fades over the same CF_TIME, so the disc is already invisible when CF_END_CD_DEL
// removes it.
void RazovZukan::CD_Animation_Stop() {
  if (!cd_circle_sp) {
    pv::Log("RazovZukan::CD_Animation_Stop() cd_circle_sp NULL RETURN");
    return;
  }
  cd_circle_sp->runAction(pv::FadeTo::create(CF_TIME, 0));
  cd_circle_sp->runAction(pv::Sequence::create(pv::DelayTime::create(0), pv::ScaleTo::create(CF_TIME, CD_SCALE * 0.25f),
                                               pv::CallFunc::create([this] { CF_END_CD_DEL(); })));
}

// The sprites are checked one by one because MakeDisc may have made only one of them.
void RazovZukan::RemoveDisc(const char* caller) {
  if (cd_circle_sp)
    cd_circle_sp->removeFromParentAndCleanup(true);
  else
    pv::Log("RazovZukan::%s() cd_circle_sp NULL", caller);
  if (onpu_sp)
    onpu_sp->removeFromParentAndCleanup(true);
  else
    pv::Log("RazovZukan::%s() onpu_sp NULL", caller);
  // A null cd_circle_sp is the sign for no disc, which ChangeSong and CD_Animation_Stop test.
  cd_circle_sp = nullptr;
  onpu_sp = nullptr;
  // A disc removed while it was still appearing would otherwise keep the music button refused.
  CD_START_FLG = 0;
}

void RazovZukan::CF_END_CD_DEL() {
  RemoveDisc("CF_END_CD_DEL");
  CD_END_FLG = 0;
}

// The frame slides out on one side, jumps to the other and slides back, and the disc is exchanged
// while it is outside the window. Going forward with W 640, it leaves to -640 and returns from
// 1280. The song itself switches at once, before the slide.
void RazovZukan::ChangeSong(int step, const char* caller) {
  if (CHG_LOCK_FLG == 1) {
    pv::Log("RazovZukan::%s() LOCK RETURN _/_/_/", caller);
    return;
  }
  if (!cd_circle_sp) {
    pv::Log("RazovZukan::%s() cd_circle_sp == NULL RETURN _/_/_/", caller);
    return;
  }
  if (!CD_frame) {
    pv::Log("RazovZukan::%s() CD_frame == NULL RETURN _/_/_/", caller);
    return;
  }
  CHG_LOCK_FLG = 1;
  FADE_OFF_SONG_EXP();
  // Wraps at both ends: with SONG_NUM 5, forward from 4 gives 0 and back from 0 gives 4.
  if (step > 0)
    NOW_SONG_NO = NOW_SONG_NO < SONG_NUM - 1 ? NOW_SONG_NO + 1 : 0;
  else
    NOW_SONG_NO = NOW_SONG_NO < 1 ? SONG_NUM - 1 : NOW_SONG_NO - 1;
  // Has to follow the index change, since the text is chosen from NOW_SONG_NO. The label was
  // hidden just before, so the new text is not seen yet.
  CHG_SONG_EXP();
  BGM_STOP();
  CD_BGM_START(0);
  const float W = WIN_SIZE.width;
  const float y = std::trunc(CD_Y);
  const float out = std::trunc(step > 0 ? -W : 2 * W);
  const float in = std::trunc(step > 0 ? 2 * W : -W);
  // Runs on the frame, not on the disc: the disc is removed halfway, which would end a sequence of
  // its own before END_CD_MOVE opens the lock.
  CD_frame->runAction(pv::Sequence::create(
      pv::DelayTime::create(0), pv::EaseIn::create(pv::MoveTo::create(0.2f, pv::Vec2(out, y)), 2),
      pv::MoveTo::create(0, pv::Vec2(in, y)), pv::CallFunc::create([this] { CD_STOP_START_JUDGE(); }),
      pv::EaseIn::create(pv::MoveTo::create(0.2f, pv::Vec2(std::trunc(W * 0.5f), y)), 2),
      pv::CallFunc::create([this] { END_CD_MOVE(); })));
}

void RazovZukan::Push_FF_CD() { ChangeSong(+1, "Push_FF_CD"); }

void RazovZukan::Push_RR_CD() { ChangeSong(-1, "Push_RR_CD"); }

void RazovZukan::CD_STOP_START_JUDGE() {
  RemoveDisc("CD_STOP_START_JUDGE");
  if (IsSongOpen(NOW_SONG_NO))
    CD_KAITEN_START();
  else
    CD_KAITEN_STOP();
}

// Called while the frame is outside the window, so the disc is made opaque and full size at once,
// with no growth or fade.
void RazovZukan::CD_KAITEN_START() {
  MakeDisc(true, 255);
  if (!cd_circle_sp) return;
  cd_circle_sp->runAction(pv::RepeatForever::create(pv::RotateBy::create(1.0f, 360)));
  Effect_FIRE_BALL_MJ_CD_STAR(CD_SIZE * 0.1f, CD_SIZE * 0.5f, CD_SIZE * 0.3f, 1, 2, cd_circle_sp);
  Effect_ONPU_MJ_CD_STAR_02(300, 120, 180, 1, 0, onpu_sp);
  FADE_ON_SONG_EXP();
}

void RazovZukan::CD_KAITEN_STOP() {
  MakeDisc(false, 255);
  FADE_ON_SONG_EXP();
}

// The lock opens only when the new disc has come to rest.
void RazovZukan::END_CD_MOVE() {
  CHG_LOCK_FLG = 0;
  FADE_ON_SONG_EXP();
}

pv::Node* RazovZukan::SongCaptionNode(const char* caller) {
  pv::Node* label = getChildByTag(kTagSongCaption);
  if (!label)
    pv::Log("RazovZukan::%s music_infoLabel%s", caller,
            std::string(caller) == "CHG_SONG_EXP" ? " 取得失敗" : "取得失敗");
  return label;
}

// Sets the opacity directly, with no action left running that could undo a later FADE_ON_SONG_EXP.
void RazovZukan::FADE_OFF_SONG_EXP() {
  if (pv::Node* label = SongCaptionNode("FADE_OFF_SONG_EXP")) label->setOpacity(0);
}

void RazovZukan::FADE_ON_SONG_EXP() {
  if (pv::Node* label = SongCaptionNode("FADE_ON_SONG_EXP")) label->setOpacity(255);
}

// Changes only the text and leaves the opacity alone, so a hidden caption stays hidden.
void RazovZukan::CHG_SONG_EXP() {
  if (auto* label = dynamic_cast<pv::Label*>(SongCaptionNode("CHG_SONG_EXP")))
    label->setString(SongCaption(NOW_SONG_NO));
}
