/*
 * Turns a manifest item into a picture by looking up its look name in one table of drawing
 * functions. HasLook and RenderPicture read the same table, so a name accepted by the first is
 * also found by the second. The chosen function gets a fresh surface of the item's size and draws
 * on it.
 */
#include "looks.h"

#include <map>

#include "looks_internal.h"

namespace assetgen {

namespace {

// Built on the first call and kept for the whole run. A new renderer can be reached only after it
// has an entry here.
const std::map<std::string, LookFn>& Registry() {
  static const std::map<std::string, LookFn> looks = {
      {"tile", LookTile},
      {"strip", LookStrip},
      {"ball", LookBall},
      {"solid", LookSolid},
      {"clear", LookClear},
      {"panel", LookPanel},
      {"frame", LookFrame},
      {"neon", LookNeon},
      {"metal_button", LookMetalButton},
      {"hold_lamp", LookHoldLamp},
      {"reach_lamp", LookReachLamp},
      {"handle", LookHandle},
      {"light", LookLight},
      {"graph", LookGraph},
      {"button", LookButton},
      {"mode_button", LookModeButton},
      {"label", LookLabel},
      {"volume", LookVolume},
      {"app_icon", LookAppIcon},
      {"particle", LookParticle},
      {"stars", LookStars},
      {"fade", LookFade},
      {"backdrop", LookBackdrop},
      {"dollbox", LookDollbox},
      {"capsule", LookCapsule},
      {"can", LookCan},
      {"disc", LookDisc},
      {"dot_bg", LookDotBg},
      {"dot_woman", LookDotWoman},
      {"dot_text", LookDotText},
      {"dot_tile", LookDotTile},
      {"burst", LookBurst},
      {"noise", LookNoise},
      {"lightning", LookLightning},
      {"phrase", LookPhrase},
      {"animal", LookAnimal},
      {"caption", LookCaption},
      {"seal", LookSeal},
      {"magic_circle", LookMagicCircle},
      {"girl", LookGirl},
      {"window_text", LookWindowText},
      {"page", LookPage},
      {"movie_page", LookMoviePage},
      {"logo", LookLogo},
  };
  return looks;
}

}  // namespace

bool HasLook(const std::string& look) { return Registry().count(look) > 0; }

// The caller owns the returned surface and must destroy it. error is written only for an unknown
// look.
cairo_surface_t* RenderPicture(const Item& item, std::string* error) {
  auto it = Registry().find(item.look);
  if (it == Registry().end()) {
    *error = item.file + ": unknown look '" + item.look + "'";
    return nullptr;
  }
  // Cairo clears a new image surface, so whatever a renderer leaves unpainted stays transparent.
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, item.width, item.height);
  cairo_t* cr = cairo_create(surface);
  it->second(cr, item);
  cairo_destroy(cr);
  cairo_surface_flush(surface);
  return surface;
}

}  // namespace assetgen
