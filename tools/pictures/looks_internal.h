// Declarations shared between the renderer files.
#pragma once

#include <cairo.h>

#include <functional>
#include <string>

#include "canvas.h"
#include "manifest.h"

namespace assetgen {

// A renderer draws one item onto a cleared surface of the item's size.
using LookFn = void (*)(cairo_t*, const Item&);

void DrawTileFace(cairo_t* cr, const std::string& suit, int n, double fx, double fy);
void DrawTile(cairo_t* cr, const std::string& suit, int n, bool glitter, double x, double y, double s);
// A stylised woman, about h high, standing with her feet at (cx, baseY).
void DrawWoman(cairo_t* cr, int who, int pose, double cx, double baseY, double h);
// An animal face by its English name, centred at (cx, cy) with radius r.
void DrawAnimal(cairo_t* cr, const std::string& species, double cx, double cy, double r);
// Draws through a coarse buffer and shows each of its pixels as a round dot of cell pixels.
void Dotify(cairo_t* cr, int w, int h, int cell, const std::function<void(cairo_t*)>& draw);
// Padlock symbol centred at (cx, cy), s high.
void DrawLock(cairo_t* cr, double cx, double cy, double s);

void LookTile(cairo_t*, const Item&);
void LookStrip(cairo_t*, const Item&);
void LookBall(cairo_t*, const Item&);

void LookSolid(cairo_t*, const Item&);
void LookClear(cairo_t*, const Item&);
void LookPanel(cairo_t*, const Item&);
void LookFrame(cairo_t*, const Item&);
void LookNeon(cairo_t*, const Item&);
void LookMetalButton(cairo_t*, const Item&);
void LookHoldLamp(cairo_t*, const Item&);
void LookReachLamp(cairo_t*, const Item&);
void LookHandle(cairo_t*, const Item&);
void LookLight(cairo_t*, const Item&);
void LookGraph(cairo_t*, const Item&);
void LookButton(cairo_t*, const Item&);
void LookModeButton(cairo_t*, const Item&);
void LookLabel(cairo_t*, const Item&);
void LookVolume(cairo_t*, const Item&);
void LookAppIcon(cairo_t*, const Item&);
void LookParticle(cairo_t*, const Item&);
void LookStars(cairo_t*, const Item&);
void LookFade(cairo_t*, const Item&);
void LookBackdrop(cairo_t*, const Item&);
void LookDollbox(cairo_t*, const Item&);
void LookCapsule(cairo_t*, const Item&);
void LookCan(cairo_t*, const Item&);
void LookDisc(cairo_t*, const Item&);

void LookDotBg(cairo_t*, const Item&);
void LookDotWoman(cairo_t*, const Item&);
void LookDotText(cairo_t*, const Item&);
void LookDotTile(cairo_t*, const Item&);
void LookBurst(cairo_t*, const Item&);
void LookNoise(cairo_t*, const Item&);
void LookLightning(cairo_t*, const Item&);
void LookPhrase(cairo_t*, const Item&);
void LookAnimal(cairo_t*, const Item&);
void LookCaption(cairo_t*, const Item&);
void LookSeal(cairo_t*, const Item&);
void LookMagicCircle(cairo_t*, const Item&);
void LookGirl(cairo_t*, const Item&);
void LookWindowText(cairo_t*, const Item&);
void LookPage(cairo_t*, const Item&);
void LookMoviePage(cairo_t*, const Item&);
void LookLogo(cairo_t*, const Item&);

}  // namespace assetgen
