// One single-touch listener for the whole board: every touch is hit-tested against the touch targets
// in TOUCH_TAG_LIST, in list order; a hit does not end the walk. Also the frame update.
#include "play/vesko_play.h"

#include <algorithm>

#include "common/enemy_sprite.h"
#include "common/stored_keys.h"
#include "platform/director.h"
#include "platform/event_dispatcher.h"
#include "platform/event_listener_touch_one_by_one.h"
#include "platform/log.h"
#include "platform/render_texture.h"
#include "platform/store.h"
#include "platform/touch.h"

namespace {
// These two repeat TAG_GRAPH_SML_HIT and TAG_GRAPH_BIG_HIT from the class and must stay equal to
// them, or taps on the graph match no case.
constexpr int kGraphSmallHitTag = 274004;
constexpr int kGraphBigHitTag = 274005;
}  // namespace

void VeskoPlay::initTouchSetting() {
  pv::EventListenerTouchOneByOne* listener = pv::EventListenerTouchOneByOne::create();
  listener->setSwallowTouches(true);
  listener->onTouchBegan = [this](pv::Touch* t, pv::Event* e) { return onTouchBegan(t, e); };
  listener->onTouchMoved = [this](pv::Touch* t, pv::Event* e) { onTouchMoved(t, e); };
  listener->onTouchEnded = [this](pv::Touch* t, pv::Event* e) { onTouchEnded(t, e); };
  // A touch the system takes away must not leave the handle held with no finger on it.
  listener->onTouchCancelled = [this](pv::Touch* t, pv::Event* e) { onTouchCancelled(t, e); };
  pv::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);
  pv::Log("VeskoPlay::initTouchSetting() %zu touch targets", TOUCH_TAG_LIST.size());
}

std::vector<int> VeskoPlay::TouchTargetsHit(const pv::Vec2& p) const {
  // A handler may erase entries (a capsule's removal): decide on a copy, and only for entries still listed.
  std::vector<int> hits;
  for (int tag : TOUCH_TAG_LIST) {
    // A tag whose node is gone, or is not an EnemySprite, is skipped. Overlapping targets all
    // enter the result.
    auto* target = dynamic_cast<EnemySprite*>(getChildByTag(tag));
    if (target && target->isTouchPoint(p)) hits.push_back(tag);
  }
  return hits;
}

bool VeskoPlay::IsTouchTargetListed(int tag) const {
  return std::find(TOUCH_TAG_LIST.begin(), TOUCH_TAG_LIST.end(), tag) != TOUCH_TAG_LIST.end() &&
         getChildByTag(tag) != nullptr;
}

bool VeskoPlay::ReleaseHeldHandleWithoutTouch() {
  // State 1 is a handle held by a finger. Full auto (3) needs no finger and so runs on under a
  // window or with touch off.
  if (HANDLE_STATE != 1) return false;
  if (TOUCHI_ENABLE_FLG != 0 && EXIT_WINDOW_OPEN_FLG == 0) return false;
  pv::Log("VeskoPlay::ReleaseHeldHandleWithoutTouch() touch=%d window=%d: held handle released", TOUCHI_ENABLE_FLG,
          EXIT_WINDOW_OPEN_FLG);
  HANDLE_OFF_ANIMATION();
  return true;
}

// Each path returns true, so a touch is claimed even when it is ignored. The handle, capsules and
// can react on the press; the home button, collection and graph wait for the release in
// onTouchEnded.
bool VeskoPlay::onTouchBegan(pv::Touch* touch, pv::Event* event) {
  if (TOUCHI_ENABLE_FLG == 0) {
    pv::Log("VeskoPlay::onTouchBegan() touch disabled TOUCHI_ENABLE_FLG=%d", TOUCHI_ENABLE_FLG);
    return true;
  }
  if (GAME_END_FLG_MJ == 1) return true;
  // While the freeze waits, a touch anywhere on the screen counts. Each flag is cleared before its
  // step starts, so a second touch cannot start the step again. The walk over the targets still
  // follows.
  if (YAMI_TOUCH_STAND_BY_FLG == 1) {
    YAMI_TOUCH_STAND_BY_FLG = 0;
    YAMI_KIRISAKU_DOOON();
  }
  if (HANDLE_IN_TOUCH_STAND_BY_FLG == 1) {
    HANDLE_IN_TOUCH_STAND_BY_FLG = 0;
    MOVE_FREEZE_PI_HANDLE_IN();
  }
  for (int tag : TouchTargetsHit(touch->getLocation())) {
    // An earlier handler in this loop may have removed a later target: if opening one capsule took
    // the other away, its tag is still in the copy but is skipped here.
    if (!IsTouchTargetListed(tag)) continue;
    switch (tag) {
      case kCapsuleAnimalTag: OPEN_GACHA_CAPSULE(1); break;
      case kCapsuleTileTag: OPEN_GACHA_CAPSULE(2); break;
      case TAG_HANDLE_BTN:
        // In full-auto mode a press switches between off (0) and running (3); otherwise it starts
        // a hold from off. A disabled handle (-1) matches no branch.
        if (IsFullAutoMode()) {
          if (HANDLE_STATE == 0)
            FULL_AUTO_HANDLE_START();
          else if (HANDLE_STATE == 3)
            FULL_AUTO_HANDLE_STOP();
        } else if (HANDLE_STATE == 0) {
          HANDLE_ON_ANIMATION(1);
        }
        break;
      case TAG_SKIP_BTN: pv::Log("VeskoPlay::onTouchBegan() TAG_SKIP_BTN"); break;
      case TAG_TEACUP_BTN:
        pv::Log("VeskoPlay::onTouchBegan() TAG_TEACUP_BTN");
        PUSH_COFFEEBtn();
        break;
      case TAG_ZUKAN_BTN: pv::Log("VeskoPlay::onTouchBegan() TAG_ZUKAN_BTN"); break;
      default: break;
    }
  }
  return true;
}

// Lets the finger slide: entering the handle's area starts a hold, even for a touch that began
// elsewhere, and leaving it ends the hold. In full-auto mode moves do nothing, so sliding off does
// not stop it.
void VeskoPlay::onTouchMoved(pv::Touch* touch, pv::Event* event) {
  if (TOUCHI_ENABLE_FLG == 0) {
    pv::Log("VeskoPlay::onTouchMoved() touch disabled TOUCHI_ENABLE_FLG=%d", TOUCHI_ENABLE_FLG);
    ReleaseHeldHandleWithoutTouch();
    return;
  }
  if (GAME_END_FLG_MJ == 1) return;
  if (IsFullAutoMode()) return;
  auto* handle = dynamic_cast<EnemySprite*>(getChildByTag(TAG_HANDLE_BTN));
  if (!handle || !IsTouchTargetListed(TAG_HANDLE_BTN)) return;
  const bool inside = handle->isTouchPoint(touch->getLocation());
  if (inside && HANDLE_STATE == 0)
    HANDLE_ON_ANIMATION(1);
  else if (!inside && HANDLE_STATE == 1)
    HANDLE_OFF_ANIMATION();
}

void VeskoPlay::onTouchEnded(pv::Touch* touch, pv::Event* event) {
  if (TOUCHI_ENABLE_FLG == 0 || GAME_END_FLG_MJ == 1) {
    ReleaseHeldHandleWithoutTouch();
    return;
  }
  // The hold ends wherever the finger lifts, before any target's action can open a window or
  // another scene.
  if (!IsFullAutoMode() && HANDLE_STATE == 1) HANDLE_OFF_ANIMATION();
  for (int tag : TouchTargetsHit(touch->getLocation())) {
    if (!IsTouchTargetListed(tag)) continue;
    switch (tag) {
      case kGraphSmallHitTag:
        // The view flag decides which of the two graph targets answers, since both are in the
        // touch list.
        if (GRAPH_BIG_STATUS_FLG == 0 && FREEZE_NOW_FLG == 0) {
          CHANGE_BIG_GRAPH();
          // The first enlargement is remembered in the store; later ones skip the write and the
          // flush.
          if (ALREADY_TAP_BIG_GRAPH_CHANGE_FLG == 0) {
            ALREADY_TAP_BIG_GRAPH_CHANGE_FLG = 1;
            StoredKeys::writeInt(store(), StoreKey::ALREADY_TAP_BIG_GRAPH_CHANGE_FLG, 1);
            store().flush();
          }
        }
        break;
      case kGraphBigHitTag:
        if (GRAPH_BIG_STATUS_FLG == 1 && FREEZE_NOW_FLG == 0) CHANGE_SML_GRAPH();
        break;
      case TAG_SKIP_BTN: pv::Log("VeskoPlay::onTouchEnded() TAG_SKIP_BTN"); break;
      case TAG_HOME_BTN:
        // During a freeze the exit window and the collection stay shut, so neither can cut into
        // the running sequence.
        if (FREEZE_NOW_FLG == 0) {
          EXIT_BY_HOME_FLG = 1;
          DSP_EXIT_WINDOW();
        }
        break;
      case TAG_ZUKAN_BTN:
        if (FREEZE_NOW_FLG == 0) {
          pv::Log("VeskoPlay::onTouchEnded() TAG_ZUKAN_BTN");
          PUSHSCENE_ZUKAN();
        }
        break;
      default: break;
    }
  }
}

// Unlike onTouchEnded this runs no target's action, so a touch that was taken away opens nothing.
void VeskoPlay::onTouchCancelled(pv::Touch* touch, pv::Event* event) {
  if (HANDLE_STATE == 1) {
    pv::Log("VeskoPlay::onTouchCancelled() held handle released");
    HANDLE_OFF_ANIMATION();
  }
}

void VeskoPlay::update(float dt) {
  // The target may be null or a plain node; the cast then gives null and the clearing is skipped.
  // Beginning and ending with nothing drawn between leaves it empty.
  if (auto* rt = dynamic_cast<pv::RenderTexture*>(OFF_SCREEN_RT.get())) {
    rt->beginWithClear(0, 0, 0, 0);
    rt->end();
  }
  // A window or a switched-off board takes the finger's place: the handle must not stay held.
  ReleaseHeldHandleWithoutTouch();
}
