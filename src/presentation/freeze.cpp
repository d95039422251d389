// The freeze presentation's onset: a fake payout error, TV noise that switches off, black-outs and
// the lightning, up to the full black-out out of which the tile rises.
#include <cstdio>
#include <string>

#include "common/audio_manager.h"
#include "platform/actions_instant.h"
#include "platform/actions_interval.h"
#include "platform/log.h"
#include "platform/music_player.h"
#include "platform/sprite.h"
#include "play/vesko_play.h"

namespace {

// Noise layers from the base: base, 3, 2, 1 (tags base + 0..3).
constexpr const char* kNoisePictures[4] = {"EFF_SUNAARASHI_04.png", "EFF_SUNAARASHI_03.png", "EFF_SUNAARASHI_02.png",
                                           "EFF_SUNAARASHI_01.png"};

// Hands back a sprite that belongs to no parent yet, so the caller must add it. The scale fills
// the window with a 480 by 720 picture: a 960 by 1440 window gives 2 and 2.
pv::Sprite* BlackOut(const pv::Size& win) {
  pv::Sprite* sp = pv::Sprite::createOrBlank("Black_BG.png");
  sp->setPosition(win.width / 2, win.height / 2);
  sp->setScale(win.width / 480, win.height / 720);
  sp->setOpacity(255);
  return sp;
}

// An instant opacity change inside a sequence.
pv::FiniteTimeAction* SetOpacity(pv::Node* n, uint8_t opacity) {
  // The lambda keeps the bare pointer n, so the action must not outlive that node. NoiseBurst
  // meets this by running it on n itself.
  return pv::CallFunc::create([n, opacity] { n->setOpacity(opacity); });
}

}  // namespace

// The four noise layers of a family, base first; false (logged) when one is missing.
static bool NoiseLayers(VeskoPlay& p, int baseTag, pv::Node* layers[4], const char* step) {
  // Layer i carries tag baseTag + i. The loop leaves at the first gap and the later entries of
  // `layers` stay unset, so callers must not read the array after false.
  for (int i = 0; i < 4; ++i) {
    layers[i] = p.getChildByTag(baseTag + i);
    if (!layers[i]) {
      pv::Log("VeskoPlay::%s() noise layer %d missing", step, baseTag + i);
      return false;
    }
  }
  return true;
}

// Builds one family of four layers that the burst, clear, TV-off and remove helpers later find
// again by tag. It must run before the first burst, which otherwise finds no layers and stays
// mute.
void VeskoPlay::MakeNoise(VeskoPlay& p, int baseTag) {
  const pv::Size& win = p.WIN_SIZE;
  // Added from layer 1 down to the base.
  for (int i = 3; i >= 0; --i) {
    pv::Sprite* sp = pv::Sprite::createOrBlank(kNoisePictures[i]);
    sp->setPosition(win.width / 2, win.height / 2);
    // Stretches a 240 by 320 picture over the window. NoiseTvOff repeats the 240 in its own width
    // scale, so both numbers must change together.
    sp->setScale(win.width / 240, win.height / 320);
    sp->setOpacity(200);
    // The same number serves as draw order and as tag, which puts index 3 (picture 01) on top and
    // the base at the bottom, whatever order they are added in.
    p.addChild(sp, baseTag + i, baseTag + i);
  }
}

// One burst: the base stays, layers 1 to 3 flicker in a 0.2 s cycle.
static bool NoiseBurst(VeskoPlay& p, int baseTag, const char* step) {
  pv::Node* layers[4];
  // With a layer missing nothing flickers, and the false result also keeps the callers from
  // playing the burst's sound.
  if (!NoiseLayers(p, baseTag, layers, step)) return false;
  layers[0]->setOpacity(200);
  // Index 3 on top shows for 0.05 s, index 2 for 0.1 s, index 1 for 0.15 s. All light up together
  // and go out from the top down, so the uppermost visible picture changes every 0.05 s: 01, 02,
  // 03, then the bare base until 0.2 s.
  const float on[4] = {0, 0.15f, 0.1f, 0.05f};  // layer 3, 2, 1 by index
  for (int i = 1; i < 4; ++i) {
    pv::Node* n = layers[i];
    // The cycle has no end of its own: NoiseClear or NoiseTvOff has to stop it before the next
    // burst, or two cycles would set the opacity of one layer against each other.
    n->runAction(pv::RepeatForever::create(pv::Sequence::create(
        {SetOpacity(n, 200), pv::DelayTime::create(on[i]), SetOpacity(n, 0), pv::DelayTime::create(0.2f - on[i])})));
  }
  return true;
}

// Ends a burst but leaves the four nodes in the scene, transparent, so that the next NoiseBurst
// can light them again without a new MakeNoise.
static bool NoiseClear(VeskoPlay& p, int baseTag, const char* step) {
  pv::Node* layers[4];
  if (!NoiseLayers(p, baseTag, layers, step)) return false;
  for (pv::Node* n : layers) {
    // Stopping comes before the opacity change, since a flicker still running would set the layer
    // back to 200 within its 0.2 s cycle.
    n->stopAllActions();
    n->setOpacity(0);
  }
  return true;
}

// The picture collapses into a line, like a set switched off.
bool VeskoPlay::NoiseTvOff(VeskoPlay& p, int baseTag, const char* step) {
  pv::Node* layers[4];
  if (!NoiseLayers(p, baseTag, layers, step)) return false;
  for (pv::Node* n : layers) n->stopAllActions();
  // The collapse is played on the base alone, so the three layers above it have to vanish first or
  // they would stay at full height over the line.
  for (int i = 1; i < 4; ++i) layers[i]->setOpacity(0);
  layers[0]->setOpacity(255);
  // The width scale is the one MakeNoise gave, so the picture keeps its width while its height
  // shrinks to almost nothing in 0.1 s.
  layers[0]->runAction(pv::ScaleTo::create(0.1f, p.WIN_SIZE.width / 240, 0.001f));
  p.PlaySunaArashi_TVOFF();
  return true;
}

// Runs 3.6 s after the family's start, half a second after the 0.1 s collapse that begins at 3.0 s
// has finished. From then on the family's tags find nothing until MakeNoise runs again.
static void NoiseRemove(VeskoPlay& p, int baseTag, const char* step) {
  pv::Node* layers[4];
  if (!NoiseLayers(p, baseTag, layers, step)) return;
  for (pv::Node* n : layers) n->removeFromParent();
}

// The noise's later steps, after its start.
void VeskoPlay::ScheduleNoise(VeskoPlay& p, bool full) {
  struct Step {
    float at;
    void (VeskoPlay::*call)(float);
    const char* key;
  };
  // Times count from the family's start, whose first burst is already running. Bursts therefore
  // last from 0 to 0.5 s, 0.7 to 1.7 s and 2.0 to 3.0 s, followed by the collapse and the removal.
  const Step mini[6] = {{0.5f, &VeskoPlay::SUNAARASHI_EFF_STOP, "SUNAARASHI_EFF_STOP"},
                        {0.7f, &VeskoPlay::SUNAARASHI_EFF_START2, "SUNAARASHI_EFF_START2"},
                        {1.7f, &VeskoPlay::SUNAARASHI_EFF_STOP2, "SUNAARASHI_EFF_STOP2"},
                        {2.0f, &VeskoPlay::SUNAARASHI_EFF_START3, "SUNAARASHI_EFF_START3"},
                        {3.0f, &VeskoPlay::SUNAARASHI_EFF_STOP3, "SUNAARASHI_EFF_STOP3"},
                        {3.6f, &VeskoPlay::SUNAARASHI_END_DELETE, "SUNAARASHI_END_DELETE"}};
  // Same times as the mini table, but with the full family's methods and its own keys, so the
  // steps of the two families are told apart.
  const Step fullSteps[6] = {{0.5f, &VeskoPlay::SUNAARASHI_FULL_EFF_STOP, "SUNAARASHI_FULL_EFF_STOP"},
                             {0.7f, &VeskoPlay::SUNAARASHI_FULL_EFF_START2, "SUNAARASHI_FULL_EFF_START2"},
                             {1.7f, &VeskoPlay::SUNAARASHI_FULL_EFF_STOP2, "SUNAARASHI_FULL_EFF_STOP2"},
                             {2.0f, &VeskoPlay::SUNAARASHI_FULL_EFF_START3, "SUNAARASHI_FULL_EFF_START3"},
                             {3.0f, &VeskoPlay::SUNAARASHI_FULL_EFF_STOP3, "SUNAARASHI_FULL_EFF_STOP3"},
                             {3.6f, &VeskoPlay::SUNAARASHI_FULL_END_DELETE, "SUNAARASHI_FULL_END_DELETE"}};
  for (const Step& s : full ? fullSteps : mini) {
    // Copied out of the table because both tables are locals of this function, gone long before
    // the first callback runs at 0.5 s.
    auto call = s.call;
    p.scheduleOnce([&p, call](float dt) { (p.*call)(dt); }, s.at, s.key);
  }
}

// Starts a chain in which each stage schedules the next: mini noise at 5 s, first black-out at 7
// s, full noise at 10 s, full black-out with the tile at 12 s. FREEZE_NOW_FLG stays 1 from here
// until DEL_FREEZE_PI_HANDLE_IN ends the freeze.
void VeskoPlay::FREEZE_ENSHUTSU_START(float dt) {
  pv::Log("VeskoPlay::FREEZE_ENSHUTSU_START()");
  FREEZE_NOW_FLG = 1;
  if (GRAPH_BIG_STATUS_FLG == 1) CHANGE_SML_GRAPH();
  // No ball leaves while the handle is disabled: the payout waits through the freeze.
  FREEZE_HANDLE_DISABLE();
  // The running music has to go before BGM_EMERGENCY_START, further down, puts on its own track.
  BGM_STOP();
  DEL_MJ_PI_FOR_ARATI_NARABI();
  BLINK_UI_STOP();
  HANDLE_GIRAGIRA_STOP();
  LAMP_DANCE_STOP();
  DSP_FREEZE_EMERGENCY_GAMEN();
  BGM_EMERGENCY_START(0);
  // The error picture and its music have these 5 s to themselves before the noise breaks in.
  scheduleOnce([this](float t) { SUNAARASHI_START_MINI(t); }, 5.0f, "SUNAARASHI_START_MINI");
}

// Puts the error background and its blinking text over the dot display, both at DotCentre and
// DotScale so that they line up. They stay until BLACK_OUT_START takes them down through
// DEL_FREEZE_EMERGENCY_GAMEN.
void VeskoPlay::DSP_FREEZE_EMERGENCY_GAMEN() {
  const pv::Vec2 c = DotCentre();
  char text[64];
  // The language number selects the picture: 3 loads DOT_DEDAMA_ERROR_TXT3.png.
  std::snprintf(text, sizeof text, "DOT_DEDAMA_ERROR_TXT%d.png", setting_lang_type);
  EMERGENCY_BG_SP = pv::Sprite::createOrBlank("DOT_DEDAMA_ERROR_BG.png");
  EMERGENCY_TXT_SP = pv::Sprite::createOrBlank(text);
  if (EMERGENCY_BG_SP) {
    EMERGENCY_BG_SP->setPosition(c);
    EMERGENCY_BG_SP->setScale(DotScale());
    addChild(EMERGENCY_BG_SP, kEmergencyBgTag, kEmergencyBgTag);
  }
  if (EMERGENCY_TXT_SP) {
    EMERGENCY_TXT_SP->setPosition(c);
    EMERGENCY_TXT_SP->setScale(DotScale());
    addChild(EMERGENCY_TXT_SP, kEmergencyTxtTag, kEmergencyTxtTag);
    pv::Action* blink =
        pv::RepeatForever::create(pv::Sequence::create(pv::FadeTo::create(0.3f, 255), pv::FadeTo::create(0.3f, 150)));
    // A blink takes 0.6 s and dips to 150, not to 0, so the text stays readable throughout. It
    // runs until the sprite is removed.
    EMERGENCY_TXT_SP->runAction(blink, 3);
  }
}

void VeskoPlay::DEL_FREEZE_EMERGENCY_GAMEN() {
  if (EMERGENCY_BG_SP) EMERGENCY_BG_SP->removeFromParent();
  if (EMERGENCY_TXT_SP) EMERGENCY_TXT_SP->removeFromParent();
  // Both pointers are cleared so that a second call finds nothing to remove instead of reaching
  // for sprites that have left the scene.
  EMERGENCY_BG_SP = nullptr;
  EMERGENCY_TXT_SP = nullptr;
}

// Three conditions can keep the music off: the scene is being left, the collection lies on top, or
// the player has music switched off. The first two are logged, the setting is not. The track
// loops, so something else has to end it; SUNAARASHI_START_MINI calls BGM_STOP for that.
void VeskoPlay::BGM_EMERGENCY_START(float dt) {
  if (ALREADY_POP_FLG == 1) {
    pv::Log("VeskoPlay::BGM_EMERGENCY_START() the scene is being left");
    return;
  }
  if (PUSH_ZUKAN_GO_NOW_FLG == 1) {
    pv::Log("VeskoPlay::BGM_EMERGENCY_START() the collection is pushed: no music");
    return;
  }
  if (bgm_on_flg != 1) return;
  pv::MusicPlayer::getInstance().setBackgroundMusicVolume(BGM_VOLUME);
  pv::MusicPlayer::getInstance().playBackgroundMusic("nc45860.ogg", true);
}

void VeskoPlay::SUNAARASHI_START_MINI(float dt) {
  pv::Log("VeskoPlay::SUNAARASHI_START_MINI()");
  BGM_STOP();
  // The order matters: the burst looks its layers up by tag, so they must be in the scene first,
  // and the scheduled steps then reuse the same nodes.
  MakeNoise(*this, kNoiseMiniTag);
  SUNAARASHI_EFF_START();
  ScheduleNoise(*this, false);
}

// This burst is cut after 0.5 s, whereas the second and third run for 1 s, hence its different
// sound effect.
void VeskoPlay::SUNAARASHI_EFF_START() {
  if (NoiseBurst(*this, kNoiseMiniTag, "SUNAARASHI_EFF_START")) PlaySunaArashi_05S();
}

void VeskoPlay::SUNAARASHI_EFF_STOP(float dt) { NoiseClear(*this, kNoiseMiniTag, "SUNAARASHI_EFF_STOP"); }

void VeskoPlay::SUNAARASHI_EFF_START2(float dt) {
  if (NoiseBurst(*this, kNoiseMiniTag, "SUNAARASHI_EFF_START2")) PlaySunaArashi_1S();
}

void VeskoPlay::SUNAARASHI_EFF_STOP2(float dt) { NoiseClear(*this, kNoiseMiniTag, "SUNAARASHI_EFF_STOP2"); }

// The third burst and the TV-off arm the next steps even with the noise gone: the freeze must reach
// its touch waits.
void VeskoPlay::SUNAARASHI_EFF_START3(float dt) {
  if (NoiseBurst(*this, kNoiseMiniTag, "SUNAARASHI_EFF_START3")) PlaySunaArashi_1S();
  // Stands outside the check because the rest of the freeze hangs on it: BLACK_OUT_START is what
  // schedules the full noise.
  BLACK_OUT_START();
}

void VeskoPlay::SUNAARASHI_EFF_STOP3(float dt) {
  NoiseTvOff(*this, kNoiseMiniTag, "SUNAARASHI_EFF_STOP3");
  // Called whatever NoiseTvOff returns, so missing layers do not hold it back.
  FREEZE_ALL_TOUMEI();
}

void VeskoPlay::SUNAARASHI_END_DELETE(float dt) { NoiseRemove(*this, kNoiseMiniTag, "SUNAARASHI_END_DELETE"); }

void VeskoPlay::SUNAARASHI_START_FULL(float dt) {
  pv::Log("VeskoPlay::SUNAARASHI_START_FULL()");
  MakeNoise(*this, kNoiseFullTag);
  SUNAARASHI_FULL_EFF_START();
  ScheduleNoise(*this, true);
}

void VeskoPlay::SUNAARASHI_FULL_EFF_START() {
  if (NoiseBurst(*this, kNoiseFullTag, "SUNAARASHI_FULL_EFF_START")) PlaySunaArashi_05S();
}

void VeskoPlay::SUNAARASHI_FULL_EFF_STOP(float dt) { NoiseClear(*this, kNoiseFullTag, "SUNAARASHI_FULL_EFF_STOP"); }

void VeskoPlay::SUNAARASHI_FULL_EFF_START2(float dt) {
  if (NoiseBurst(*this, kNoiseFullTag, "SUNAARASHI_FULL_EFF_START2")) PlaySunaArashi_1S();
}

void VeskoPlay::SUNAARASHI_FULL_EFF_STOP2(float dt) { NoiseClear(*this, kNoiseFullTag, "SUNAARASHI_FULL_EFF_STOP2"); }

void VeskoPlay::SUNAARASHI_FULL_EFF_START3(float dt) {
  if (NoiseBurst(*this, kNoiseFullTag, "SUNAARASHI_FULL_EFF_START3")) PlaySunaArashi_1S();
  // The link to the second half of the freeze: the tile and the phrases that arm the first tap are
  // set going from here, so it runs even when the burst had no layers.
  BLACK_OUT_START_FULL();
}

void VeskoPlay::SUNAARASHI_FULL_EFF_STOP3(float dt) { NoiseTvOff(*this, kNoiseFullTag, "SUNAARASHI_FULL_EFF_STOP3"); }

void VeskoPlay::SUNAARASHI_FULL_END_DELETE(float dt) {
  NoiseRemove(*this, kNoiseFullTag, "SUNAARASHI_FULL_END_DELETE");
}

// Added 2 s into the mini noise. From here the full noise and the black-out's own end are timed.
void VeskoPlay::BLACK_OUT_START() {
  pv::Log("VeskoPlay::BLACK_OUT_START()");
  addChild(BlackOut(WIN_SIZE), kBlackOutTag, kBlackOutTag);
  DEL_FREEZE_EMERGENCY_GAMEN();
  scheduleOnce([this](float t) { SUNAARASHI_START_FULL(t); }, 3.0f, "SUNAARASHI_START_FULL");
  // The full noise starts at 3.0 s and is removed 3.6 s later, at 6.6 s, so this black-out
  // outlasts it by 0.4 s. By then the full black-out, added at 3.0 + 2.0 = 5.0 s, has been up for
  // 2 s.
  scheduleOnce([this](float t) { BLACK_OUT_END(t); }, 7.0f, "BLACK_OUT_END");
}

void VeskoPlay::BLACK_OUT_END(float dt) {
  pv::Node* black = getChildByTag(kBlackOutTag);
  if (!black) {
    pv::Log("VeskoPlay::BLACK_OUT_END() no black-out");
    return;
  }
  // The sprite is removed after the 0.3 s fade, not at once. The callback looks it up again by
  // tag, so a black-out that has gone meanwhile does no harm.
  black->runAction(pv::Sequence::create(pv::FadeTo::create(0.3f, 0),
                                        pv::CallFunc::create([this] { callfuncN_BLACK_OUT_END(kBlackOutTag); })));
}

void VeskoPlay::callfuncN_BLACK_OUT_END(int tag) {
  if (pv::Node* n = getChildByTag(tag)) removeChild(n);
}

// Sets the stage for the tile in a fixed order: black first, then the hidden lightning, then the
// reset of the tap flags, and last the tile's own timeline, which will raise the first of these
// flags again.
void VeskoPlay::BLACK_OUT_START_FULL() {
  pv::Log("VeskoPlay::BLACK_OUT_START_FULL()");
  // Black_Blink uses this same tag for the hit flash. The two must not be up together, or a lookup
  // by tag could fetch the wrong one.
  addChild(BlackOut(WIN_SIZE), kBlackFlashTag, kBlackFlashTag);
  INAZUMA_MAKE();
  MAKE_FREEZE_PI_DROP();
  scheduleOnce([this](float t) { PlayFreezeInaSound(t); }, 3.0f, "PlayFreezeInaSound");
  GO_FREEZE_PI_DROP();
}

// Called directly by YAMI_KIRISAKU_DOOON at the cut, not by a timer, because the darkness lasts
// until the player taps.
void VeskoPlay::BLACK_OUT_END_FULL(float dt) {
  pv::Node* black = getChildByTag(kBlackFlashTag);
  if (!black) {
    pv::Log("VeskoPlay::BLACK_OUT_END_FULL() no black-out");
    return;
  }
  black->runAction(pv::Sequence::create(
      pv::FadeTo::create(0.3f, 0), pv::CallFunc::create([this] { callfuncN_BLACK_OUT_END_FULL(kBlackFlashTag); })));
}

void VeskoPlay::callfuncN_BLACK_OUT_END_FULL(int tag) {
  if (pv::Node* n = getChildByTag(tag)) removeChild(n);
}

// Prepares the lightning at opacity 0, so that INAZUMA_PIKA has nothing to load at the strike and
// only raises the opacity. The scale fills the window with a 640 by 1136 picture.
void VeskoPlay::INAZUMA_MAKE() {
  pv::Sprite* sp = pv::Sprite::createOrBlank("INAZUMA_Y_and_W_01.png");
  sp->setPosition(WIN_SIZE.width / 2, WIN_SIZE.height / 2);
  sp->setScale(WIN_SIZE.width / 640, WIN_SIZE.height / 1136);
  sp->setOpacity(0);
  addChild(sp, kLightningTag, kLightningTag);
}

// Shows the lightning at full strength in one step, without a fade. It stays lit until something
// removes or dims it.
void VeskoPlay::INAZUMA_PIKA() {
  if (pv::Node* n = getChildByTag(kLightningTag))
    n->setOpacity(255);
  else
    pv::Log("VeskoPlay::INAZUMA_PIKA() no lightning");
}

void VeskoPlay::INAZUMA_DELETE() {
  if (pv::Node* n = getChildByTag(kLightningTag))
    removeChild(n);
  else
    pv::Log("VeskoPlay::INAZUMA_DELETE() no lightning");
}

// The presentation's effects share the scene's effect guards.
void VeskoPlay::PlayFreezeEffect(const VeskoPlay& p, const char* name, const char* what) {
  // Leaving the scene is tested before the sound setting and is logged under the caller's name,
  // passed in `what`. With sound off the call ends silently.
  if (p.ALREADY_POP_FLG == 1) {
    pv::Log("VeskoPlay::%s() the scene is being left", what);
    return;
  }
  if (p.sound_on_flg == 1) AudioManager::getInstance()->playSe(name, false, p.SE_VOLUME);
}

void VeskoPlay::PlaySunaArashi_05S() { PlayFreezeEffect(*this, "sunaarasi_05SM", "PlaySunaArashi_05S"); }
void VeskoPlay::PlaySunaArashi_1S() { PlayFreezeEffect(*this, "sunaarasi_1SM", "PlaySunaArashi_1S"); }
void VeskoPlay::PlaySunaArashi_TVOFF() { PlayFreezeEffect(*this, "tv_off", "PlaySunaArashi_TVOFF"); }
void VeskoPlay::PlayThunderSound() { PlayFreezeEffect(*this, "magic-electron1", "PlayThunderSound"); }
