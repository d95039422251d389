/*
 * Allocates a camera and hands its init() result to FinishCreate.
 */
#include "platform/camera.h"

#include "platform/create_helper.h"

namespace pv {

Camera* Camera::create() {
  auto* c = new Camera();
  return FinishCreate(c, c->init());
}

}  // namespace pv
