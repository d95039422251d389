// Entry point. Until the title scene exists, the first scene is a plain layer with a few sprites.
#include "platform/engine.h"

namespace {

class GameApp : public pv::Application {
 public:
  void initGLContextAttrs() override {
    pv::GLContextAttrs attrs;  // 8/8/8/8 colour, 24 depth, 8 stencil
    pv::GLView::setGLContextAttrs(attrs);
  }

  bool applicationDidFinishLaunching() override {
    pv::Director* director = pv::Director::getInstance();
    if (!director->getOpenGLView()) director->setOpenGLView(pv::GLView::create("plimvora03"));
    director->setAnimationInterval(1.0 / 45);
    director->runWithScene(makeFirstScene());
    return true;
  }

  void applicationDidEnterBackground() override { pv::Director::getInstance()->stopAnimation(); }
  void applicationWillEnterForeground() override { pv::Director::getInstance()->startAnimation(); }

 private:
  static pv::Scene* makeFirstScene() {
    pv::Size win = pv::Director::getInstance()->getWinSize();
    pv::Scene* scene = pv::Scene::create();
    pv::Layer* layer = pv::Layer::create();
    scene->addChild(layer);

    pv::Sprite* back = pv::Sprite::create();
    back->setTextureRect(pv::Rect(0, 0, win.width, win.height));
    back->setColor(pv::Color3B(20, 60, 40));
    back->setPosition(win.width / 2, win.height / 2);
    layer->addChild(back, 0);

    const pv::Color3B colours[3] = {{230, 60, 60}, {60, 200, 90}, {70, 110, 240}};
    for (int i = 0; i < 3; ++i) {
      pv::Sprite* tile = pv::Sprite::create();
      tile->setTextureRect(pv::Rect(0, 0, win.width * 0.2f, win.width * 0.28f));
      tile->setColor(colours[i]);
      tile->setPosition(win.width * (0.25f + 0.25f * i), win.height * 0.55f);
      layer->addChild(tile, 1);
      tile->runAction(pv::RepeatForever::create(pv::RotateBy::create(2.0f + i, 360)));
    }
    return scene;
  }
};

}  // namespace

int main(int argc, char** argv) {
  GameApp app;
  return app.run(argc, argv);
}
