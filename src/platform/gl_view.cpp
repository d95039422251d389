/*
 * Makes views that carry a name and a frame size, and holds the attributes and default size shared
 * by the whole process; create() reads the default when called, so a later change leaves existing
 * views alone.
 */
#include "platform/gl_view.h"

namespace pv {
namespace {
GLContextAttrs g_attrs;
Size g_defaultSize{640, 1136};
}  // namespace

GLView* GLView::create(const std::string& name) { return createWithSize(name, g_defaultSize); }

GLView* GLView::createWithSize(const std::string& name, const Size& frameSize) {
  auto* v = new GLView();
  v->name_ = name;
  v->frameSize_ = frameSize;
  v->autorelease();
  return v;
}

void GLView::setGLContextAttrs(const GLContextAttrs& attrs) { g_attrs = attrs; }
GLContextAttrs GLView::getGLContextAttrs() { return g_attrs; }
void GLView::setDefaultFrameSize(const Size& size) { g_defaultSize = size; }
Size GLView::getDefaultFrameSize() { return g_defaultSize; }

}  // namespace pv
