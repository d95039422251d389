#pragma once
// A headless stage for play layers: built assets, a scratch data folder, a 640 x 1136 window on the
// virtual clock, and a store the play scene reaches through KeyValueStore::getInstance().
#include <memory>
#include <string>

#include "platform/director.h"
#include "platform/label.h"
#include "platform/scene.h"
#include "play/play_probe.h"
#include "support/stage.h"

class PlayStage : public Stage {
 public:
  PlayStage() : Stage(Setup()) {}

  // Drops whatever runs (the old layer goes with its scene), then starts a play scene in a mode as the
  // title does: push, then setPlaymode on the new layer, then one frame.
  PlayProbe* startPlay(int mode) {
    director->reset();
    pv::Scene* scene = PlayProbe::createScene();
    director->runWithScene(scene);
    const auto& children = scene->getChildren();
    PlayProbe* play = children.size() >= 2 ? dynamic_cast<PlayProbe*>(children[1]) : nullptr;
    if (play) play->setPlaymode(mode, 0);
    frames(1);
    return play;
  }

  // A label's text on the layer, or "<none>".
  static std::string Text(PlayProbe* play, int tag) {
    auto* label = dynamic_cast<pv::Label*>(play->getChildByTag(tag));
    return label ? label->getString() : "<none>";
  }

 private:
  static StageSetup Setup() {
    StageSetup s;
    s.scratchData = true;
    s.seed = 4321;
    return s;
  }
};
