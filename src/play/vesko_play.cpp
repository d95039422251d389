/*
 * Creates the play layer, puts it in a physics scene and resets its per-visit values. createScene
 * makes the world first, then builds and initialises the layer, then joins the two. The
 * constructor binds the result tables and the lottery to the store's records and listens for the
 * collection's closing; the destructor ends that listening. INIT_MJ_PARAMETER has to run before
 * the colour tables and shadow opacities are used, as the opacities start at 0.
 */
#include "play/vesko_play.h"

#include "platform/create_helper.h"
#include "platform/director.h"
#include "platform/event.h"
#include "platform/event_dispatcher.h"
#include "platform/log.h"
#include "platform/physics_world.h"
#include "platform/scene.h"
#include "platform/store.h"

// The result tables and the lottery write the last outcome and the freeze state the store keeps.
VeskoPlay::VeskoPlay() : ReelResult(static_cast<PlayRecords&>(*this)), SpinLottery(static_cast<PlayRecords&>(*this)) {
  // The promotion rows (icons and links) come with the exit menu and its pictures.
  LAMP_IMG_PTN_HEIKOU = 0;
  LAMP_IMG_PTN_ZIGZAG = 0;
  // The collection tells this layer when it has closed; the listener goes with the layer.
  pv::Director::getInstance()->getEventDispatcher()->addCustomEventListener(
      kZukanEndEvent, [this](pv::EventCustom* event) { eventBackZukan(event); });
}

VeskoPlay::~VeskoPlay() {
  // The listener's callback holds this layer's pointer, so it has to be gone before the layer is.
  pv::Director::getInstance()->getEventDispatcher()->removeCustomEventListeners(kZukanEndEvent);
  pv::Log("VeskoPlay::~VeskoPlay()");
}

VeskoPlay* VeskoPlay::create() {
  VeskoPlay* layer = new VeskoPlay();
  return pv::FinishCreate(layer, layer->init());
}

bool VeskoPlay::init() { return pv::Layer::init(); }

pv::Scene* VeskoPlay::createScene() { return createSceneWith<VeskoPlay>(); }

pv::Scene* VeskoPlay::NewPhysicsScene() {
  pv::Scene* scene = pv::Scene::createWithPhysics();
  if (pv::PhysicsWorld* world = scene->getPhysicsWorld()) {
    world->setGravity(pv::Vec2(0, -150));
    world->setSpeed(3);
  }
  return scene;
}

pv::Scene* VeskoPlay::WithLayer(pv::Scene* scene, VeskoPlay* layer) {
  // When the layer could not be created, the scene is still returned, just without it.
  if (layer) scene->addChild(layer);
  pv::Log("VeskoPlay::createScene()");
  return scene;
}

void VeskoPlay::INIT_MJ_PARAMETER() {
  NOW_KAITEN_FLG = 0;
  UI_SHADOW_ALPHA = 100.0f;
  UI_SHADOW_ALPHA_DARK = 240.0f;
  UI_SHADOW_ALPHA_BLINK = 140.0f;
  DOT_DARK_ALPHA = 200.0f;
  DOT_DARK_ALPHA_MIN = 0.0f;
  LAMP_IMG_PTN_HEIKOU = 0;
  LAMP_IMG_PTN_ZIGZAG = 0;
  static const pv::Color3B kCol3b[11] = {
      {0, 130, 0},   {255, 69, 0},  {255, 0, 100}, {0, 0, 255},   {0, 255, 0},     {255, 255, 0},
      {255, 0, 255}, {0, 204, 255}, {80, 80, 80},  {255, 140, 0}, {255, 255, 255},
  };
  // The bound has to match the size of both tables.
  for (int i = 0; i < 11; ++i) COL3B_TBL[i] = kCol3b[i];
  COL4F_TBL[0] = pv::Color4F(0, 1, 1, 0.9f);
  COL4F_TBL[1] = pv::Color4F(1, 0.5f, 0, 0.9f);
  COL4F_TBL[2] = pv::Color4F(1, 0, 1, 0.9f);
  COL4F_TBL[3] = pv::Color4F(0, 0.8f, 1, 0.9f);
  // A waiting flag left at 1 would let the next touch set off a freeze step.
  YAMI_TOUCH_STAND_BY_FLG = 0;
  HANDLE_IN_TOUCH_STAND_BY_FLG = 0;
  pv::Log("VeskoPlay::INIT_MJ_PARAMETER()");
}

// Until setPlaymode has fetched the store, the pointer is null and the shared instance is used.
pv::KeyValueStore& VeskoPlay::store() { return USER_DEFAULT ? *USER_DEFAULT : *pv::KeyValueStore::getInstance(); }
