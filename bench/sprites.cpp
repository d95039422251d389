// 2,000 moving sprites through the engine (actions, visit, batching, software drawing) beside a raw
// SDL_RenderGeometry loop drawing the same quads on the same kind of surface. Prints the ratio.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <vector>

#include "platform/engine.h"
#include "platform/software_canvas.h"

namespace {

constexpr int kSprites = 2000;
constexpr int kW = 640, kH = 1136;
// Mean nanoseconds per frame, handed from the two benchmarks to main. The library may call a
// benchmark several times while it settles the iteration count; the last call's value stands.
double g_engineNs = 0, g_rawNs = 0;

// The casts wrap the colour ramps at 256: pixel 40 has red 280 - 256 = 24. Alpha is 255
// throughout, so any see-through comes from the sprites' opacity.
pv::Texture2D* MakeTexture() {
  std::vector<uint8_t> px(32 * 32 * 4);
  for (int i = 0; i < 32 * 32; ++i) {
    px[i * 4 + 0] = static_cast<uint8_t>(i * 7);
    px[i * 4 + 1] = static_cast<uint8_t>(i * 3);
    px[i * 4 + 2] = 200;
    px[i * 4 + 3] = 255;
  }
  return pv::Texture2D::createWithPixels(px.data(), 32, 32);
}

void EngineSprites(benchmark::State& state) {
  pv::Director* d = pv::Director::getInstance();
  d->reset();
  d->setWinSize(pv::Size(kW, kH));
  pv::Scene* scene = pv::Scene::create();
  pv::Layer* layer = pv::Layer::create();
  scene->addChild(layer);
  pv::Texture2D* tex = MakeTexture();
  for (int i = 0; i < kSprites; ++i) {
    pv::Sprite* s = pv::Sprite::createWithTexture(tex);
    // RawGeometry repeats these position and opacity formulas, and the ratio is only fair while
    // both agree. Sprite 20 lands at 740 % 640 = 100 and 1820 % 1136 = 684.
    s->setPosition(static_cast<float>((i * 37) % kW), static_cast<float>((i * 91) % kH));
    s->setOpacity(static_cast<uint8_t>(128 + i % 128));
    layer->addChild(s);
    // A full turn takes 1 to 5 seconds depending on i, so the angles spread out as the run goes
    // on.
    s->runAction(pv::RepeatForever::create(pv::RotateBy::create(1.0f + (i % 5), 360)));
    // Ten units right and ten back within a second: sprites change position every frame yet never
    // drift away, however many iterations run.
    s->runAction(pv::RepeatForever::create(
        pv::Sequence::create(pv::MoveBy::create(0.5f, pv::Vec2(10, 0)), pv::MoveBy::create(0.5f, pv::Vec2(-10, 0)))));
  }
  d->runWithScene(scene);
  // The first frame is run outside the measured time.
  d->mainLoop(1 / 45.0f);
  pv::SoftwareCanvas canvas(kW, kH);
  auto start = std::chrono::steady_clock::now();
  for (auto _ : state) {
    d->mainLoop(1 / 45.0f);
    d->drawScene(canvas);
  }
  g_engineNs = std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - start).count() /
               static_cast<double>(state.iterations());
  d->reset();
}

void RawGeometry(benchmark::State& state) {
  // The software renderer draws straight into this surface's memory, so the surface has to outlive
  // it.
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_Renderer* r = SDL_CreateSoftwareRenderer(surface);
  std::vector<uint8_t> px(32 * 32 * 4, 200);
  SDL_Texture* tex = SDL_CreateTexture(r, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, 32, 32);
  SDL_UpdateTexture(tex, nullptr, px.data(), 32 * 4);
  SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(tex, SDL_ScaleModeLinear);
  std::vector<SDL_Vertex> verts(kSprites * 4);
  std::vector<int> idx(kSprites * 6);
  for (int i = 0; i < kSprites; ++i) {
    // Two triangles that share the edge between corners 1 and 2. Quad 3 owns vertices 12 to 15 and
    // gets 12, 13, 14, 14, 13, 15. Only vertices change per frame, so the indices are built once.
    const int q[6] = {0, 1, 2, 2, 1, 3};
    for (int k = 0; k < 6; ++k) idx[i * 6 + k] = i * 4 + q[k];
  }
  float angle = 0;
  auto start = std::chrono::steady_clock::now();
  for (auto _ : state) {
    angle += 0.05f;
    // 16 is half the quad's 32-pixel side; c and s carry it, so corner offsets of 1 and -1 need
    // only be multiplied by them.
    float c = std::cos(angle) * 16, s = std::sin(angle) * 16;
    for (int i = 0; i < kSprites; ++i) {
      float x = static_cast<float>((i * 37) % kW), y = static_cast<float>((i * 91) % kH);
      const float cx[4] = {-1, 1, -1, 1}, cy[4] = {-1, -1, 1, 1}, u[4] = {0, 1, 0, 1}, v[4] = {1, 1, 0, 0};
      for (int k = 0; k < 4; ++k) {
        SDL_Vertex& o = verts[i * 4 + k];
        // Turns the corner about the centre, then flips y, because SDL counts rows downward: a
        // centre at y 684 is drawn at row 1136 - 684 = 452. The v values are flipped to match,
        // which keeps the image upright.
        o.position = {x + cx[k] * c + cy[k] * s, kH - (y - cx[k] * s + cy[k] * c)};
        o.color = {255, 255, 255, static_cast<Uint8>(128 + i % 128)};
        o.tex_coord = {u[k], v[k]};
      }
    }
    SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
    SDL_RenderClear(r);
    SDL_RenderGeometry(r, tex, verts.data(), static_cast<int>(verts.size()), idx.data(), static_cast<int>(idx.size()));
    // SDL queues render commands; without the flush the drawing could fall outside the iteration
    // that asked for it.
    SDL_RenderFlush(r);
    benchmark::DoNotOptimize(surface->pixels);
  }
  g_rawNs = std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - start).count() /
            static_cast<double>(state.iterations());
  // The texture belongs to the renderer and the renderer draws into the surface, so they go in
  // this order.
  SDL_DestroyTexture(tex);
  SDL_DestroyRenderer(r);
  SDL_FreeSurface(surface);
}

BENCHMARK(EngineSprites)->Unit(benchmark::kMillisecond);
BENCHMARK(RawGeometry)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  // A benchmark left out by a command-line filter leaves its figure at 0; then no ratio is printed
  // and nothing is divided by zero.
  if (g_engineNs > 0 && g_rawNs > 0)
    std::printf(
        "figure: %d sprites, engine frame (update + draw) / raw SDL_RenderGeometry frame: %.2fx (target <= 1.2x)\n",
        kSprites, g_engineNs / g_rawNs);
  return 0;
}
