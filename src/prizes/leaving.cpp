/*
 * Takes the player out of the play scene, either for good by popping it or for a while by pushing
 * the RazovZukan scene on top. Both ways store the state before the scene changes, and flags make
 * sure a repeated tap does not start the same change twice. Once leaving has begun,
 * ALREADY_POP_FLG also refuses the push.
 */
#include "play/vesko_play.h"

#include "collection/razov_zukan.h"
#include "platform/actions_instant.h"
#include "platform/actions_interval.h"
#include "platform/director.h"
#include "platform/event_dispatcher.h"
#include "platform/log.h"
#include "platform/scene.h"
#include "platform/sprite.h"

void VeskoPlay::POPSCENE_MJ() {
  if (POPSCENE_END_FLG == 1) {
    pv::Log("VeskoPlay::POPSCENE_MJ() already leaving");
    return;
  }
  POPSCENE_END_FLG = 1;
  // An ended game is already recorded, so its data is reset; an unfinished one is saved.
  if (GAME_END_FLG_MJ == 1)
    INIT_SYSTEM_DATA_MJ();
  else
    SAVE_SYSTEM_DATA_MJ(1);
  PlayBTNPushSound();
  BGM_STOP();
  ALREADY_POP_FLG = 1;
  // Nothing is cleared per frame any more.
  OFF_SCREEN_RT = nullptr;
  pv::Size win = pv::Director::getInstance()->getVisibleSize();
  pv::Sprite* black = pv::Sprite::create();
  black->setTextureRect(pv::Rect(0, 0, win.width, win.height));
  black->setColor(pv::Color3B::BLACK);
  black->setPosition(win.width / 2, win.height / 2);
  black->setOpacity(0);
  addChild(black, kLeaveFadeTag, kLeaveFadeTag);
  DisableDisplay();
  // The pop comes 1.1 seconds after the start (0.3 fade and 0.8 wait). The callback captures
  // nothing, so it does not touch this layer after popScene.
  black->runAction(pv::Sequence::create(pv::FadeIn::create(0.3f), pv::DelayTime::create(0.8f), pv::CallFunc::create([] {
                                          pv::Log("VeskoPlay::POPSCENE_MJ() pop");
                                          pv::Director::getInstance()->popScene();
                                          pv::Director::getInstance()->getEventDispatcher()->dispatchCustomEvent(
                                              kGameEndEvent);
                                        })));
  pv::Log("VeskoPlay::POPSCENE_MJ() leaving");
}

void VeskoPlay::PUSHSCENE_ZUKAN() {
  if (ZUKAN_FUNC_OPEN_FLG == 0 || PUSH_ZUKAN_GO_NOW_FLG == 1 || ALREADY_POP_FLG == 1) {
    pv::Log("VeskoPlay::PUSHSCENE_ZUKAN() refused: open=%d pushing=%d leaving=%d", ZUKAN_FUNC_OPEN_FLG,
            PUSH_ZUKAN_GO_NOW_FLG, ALREADY_POP_FLG);
    return;
  }
  // Not lowered here: it has to be 0 again before another push is accepted.
  PUSH_ZUKAN_GO_NOW_FLG = 1;
  PlayBTNPushSound();
  BGM_STOP();
  // A running bonus stays unpaid in memory and goes on after the return.
  SAVE_SYSTEM_DATA_MJ(2);
  pv::Scene* scene = RazovZukan::createScene();
  pv::Director::getInstance()->pushScene(scene);
  const auto& children = scene->getChildren();
  // The RazovZukan layer is expected as the scene's second child; the size test and the cast skip
  // the call if the scene is built differently.
  if (auto* zukan = children.size() >= 2 ? dynamic_cast<RazovZukan*>(children[1]) : nullptr)
    zukan->setPlaymodeRazov(555);
}
