#pragma once
// A running title with a scripted Java side (language, vibration, pages opened) and taps on nodes.
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "platform/director.h"
#include "platform/java_class.h"
#include "platform/java_vm.h"
#include "support/game_fixture.h"
#include "title/top_probe.h"

class TitleFixture : public GameFixture {
 protected:
  // The Java side answers the language question with `language` and can vibrate when asked.
  void JavaSide(int language, bool canVibrate = true) {
    vm_ = std::make_shared<pv::JavaVM>();
    pv::JavaClass& cls = vm_->defineClass("org/plimvora/game/AppActivity");
    cls.addStaticMethod("get_Language_type_Android", "()I",
                        [language](const std::vector<pv::JavaValue>&) { return language; });
    cls.addStaticMethod("VibrateABL", "()I",
                        [canVibrate](const std::vector<pv::JavaValue>&) { return canVibrate ? 1 : 0; });
    cls.addStaticMethod("VibrateGO", "()V", [this](const std::vector<pv::JavaValue>&) {
      ++vibrations_;
      return 0;
    });
    cls.addStaticMethod("launchUrl", "(Ljava/lang/String;)V", [this](const std::vector<pv::JavaValue>& args) {
      const std::string* url = args.empty() ? nullptr : std::get_if<std::string>(&args[0]);
      urls_.push_back(url ? *url : "");
      return 0;
    });
    pv::JavaVM::setInstance(vm_);
  }
  TopProbe* StartTitle() {
    pv::Director::getInstance()->runWithScene(TopProbe::createScene());
    RunFor(0.05);
    return ShownLayer<TopProbe>();
  }
  // A title whose opening has brought START in.
  TopProbe* ReadyTitle() {
    TopProbe* top = StartTitle();
    RunFor(5.2);
    return top;
  }
  // Taps at a window point and lets the frame after it run.
  void TapAt(float x, float y) {
    stage_.touchDown(x, y);
    RunFor(1.0 / 45);
    stage_.touchUp(x, y);
    RunFor(1.0 / 45);
  }
  // Taps the middle of a node where it is drawn now.
  void Tap(pv::Node* node) {
    ASSERT_NE(node, nullptr);
    pv::Size cs = node->getContentSize();
    pv::Vec2 p = node->convertToWorldSpace(pv::Vec2(cs.width / 2, cs.height / 2));
    TapAt(p.x, p.y);
  }
  // A child of the open window's panel.
  pv::Node* OnPanel(TopProbe* top, int tag, int panelTag = Vesko_Top::kPanelTag) {
    pv::Node* panel = top->getChildByTag(panelTag);
    return panel ? panel->getChildByTag(tag) : nullptr;
  }
  void Back() { stage_.pressBack(); }

 public:
  // Store helpers, also for tables of setups.
  int Stored(const std::string& key) { return store_->getIntegerForKey(key, -12345); }
  void Store(const std::string& key, int value) { store_->setIntegerForKey(key, value); }
  void StoreFlags(const std::string& prefix, int count, int value = 1) {
    for (int i = 0; i < count; ++i) Store(prefix + std::to_string(i), value);
  }

 protected:
  std::shared_ptr<pv::JavaVM> vm_;
  int vibrations_ = 0;
  std::vector<std::string> urls_;
};
