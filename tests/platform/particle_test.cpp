/*
 * Runs particle emitters on a clock advanced frame by frame and checks how many particles live,
 * where they sit, when the emitter ends and what it draws. A typical test opens a scene, adds an
 * emitter, advances with frames(n) and then reads the emitter or a recorded draw call. Loops that
 * open a scene per case reset the Director at the end of each pass, so no emitter carries over to
 * the next. The last test plays the same seed twice, drawn and undrawn, and compares the two
 * traces.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/draw_fixture.h"
#include "platform/particle_presets.h"
#include "platform/random.h"
#include "platform/recording_render_backend.h"
#include "platform/renderer.h"
#include "platform/sprite.h"

namespace {

using pv::ParticleSystem;
using pv::Vec2;

// An emitter without variances: every particle lives exactly `life` seconds.
pv::ParticleSystemQuad* Steady(int total, float rate, float life) {
  pv::ParticleSystemQuad* p = pv::ParticleSystemQuad::createWithTotalParticles(total);
  p->setEmissionRate(rate);
  p->setLife(life);
  p->setLifeVar(0);
  // Without speed a particle stays where it was emitted, which the position type test needs to
  // tell the parents' movement from the particle's own.
  p->setSpeed(0);
  return p;
}

class ParticleTest : public DrawTest {};

TEST_F(ParticleTest, EmissionAndLifeOnTheVirtualClock) {
  struct Case {
    const char* name;
    int total;
    float rate, life;
    int frames;
    int low, high;  // live particles after the frames
  };
  // Frames last 1/60 s. Filling up: 30 frames are 0.5 s, so 120/s gives 60, or 59 if the last one
  // falls just past the frame. Steady state: after 2 s 240 were emitted and those older than 1 s
  // are gone, leaving about 120. Pool full: 1000/s would give 500, but the total caps it at 25.
  const Case cases[] = {
      {"filling up", 1000, 120, 1, 30, 59, 60},       // 0.5 s at 120/s
      {"steady state", 1000, 120, 1, 120, 119, 121},  // emitted minus died
      {"pool full", 25, 1000, 1, 30, 25, 25},
      {"no rate", 100, 0, 1, 30, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    pv::Scene* scene = startScene();
    pv::ParticleSystemQuad* p = Steady(c.total, c.rate, c.life);
    scene->addChild(p);
    frames(c.frames);
    EXPECT_GE(p->getParticleCount(), c.low);
    EXPECT_LE(p->getParticleCount(), c.high);
    pv::Director::getInstance()->reset();
  }
}

TEST_F(ParticleTest, FiniteDurationStopsAndAutoRemoveLeavesTheParent) {
  for (bool autoRemove : {true, false}) {
    SCOPED_TRACE(autoRemove);
    pv::Scene* scene = startScene();
    pv::Sprite* holder = pv::Sprite::create("100_black.png");
    scene->addChild(holder);
    pv::ParticleSystemQuad* p = Steady(500, 60, 0.5f);
    p->setDuration(0.25f);
    p->setAutoRemoveOnFinish(autoRemove);
    holder->addChild(p, 1, 1);
    frames(20);  // 0.33 s: emission has stopped
    EXPECT_FALSE(p->isActive());
    // No particle has reached its 0.5 s life yet, so the live count equals the number emitted:
    // 60/s for 0.25 s is 15.
    int emitted = p->getParticleCount();
    EXPECT_NEAR(emitted, 15, 1);
    frames(10);
    EXPECT_EQ(holder->getChildByTag(1), p);  // particles still alive
    frames(30);                              // everything has died by 0.75 s
    // With auto-remove the parent's child list is asked instead of p, because the removal may have
    // freed the emitter.
    if (autoRemove)
      EXPECT_EQ(holder->getChildByTag(1), nullptr);
    else
      EXPECT_EQ(p->getParticleCount(), 0);
    pv::Director::getInstance()->reset();
  }
}

TEST_F(ParticleTest, RadiusModeTurnsAtTheGrowingRadius) {
  pv::Scene* scene = startScene();
  pv::ParticleSystemQuad* p = Steady(10, 1000, 2);
  // With room for one particle, 1000/s fills the pool in the first frame, and a life of 2 s keeps
  // that same particle through the whole flight.
  p->setTotalParticles(1);
  p->setEmitterMode(ParticleSystem::Mode::RADIUS);
  p->setAngle(0);
  p->setAngleVar(0);
  p->setStartRadius(10);
  p->setEndRadius(50);
  p->setRotatePerSecond(90);
  scene->addChild(p);
  frames(61);  // emitted in frame 1, then 60 frames = 1 s of flight
  ASSERT_EQ(p->getParticleCount(), 1);
  const auto& q = p->getParticles()[0];
  EXPECT_NEAR(std::hypot(q.pos.x, q.pos.y), 30, 0.5);             // halfway from 10 to 50
  EXPECT_NEAR(std::atan2(q.pos.y, q.pos.x), 3.14159f / 2, 0.03);  // a quarter turn
}

TEST_F(ParticleTest, PositionTypeDecidesWhatParticlesFollow) {
  struct Case {
    ParticleSystem::PositionType type;
    bool followsHolder, followsEmitter;
  };
  const Case cases[] = {
      {ParticleSystem::PositionType::FREE, false, false},
      {ParticleSystem::PositionType::RELATIVE, true, false},
      {ParticleSystem::PositionType::GROUPED, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.type));
    pv::Scene* scene = startScene();
    pv::Node* holder = pv::Node::create();
    scene->addChild(holder);
    pv::ParticleSystemQuad* p = Steady(1, 100, 10);
    p->setPositionType(c.type);
    p->setPosition(50, 50);
    holder->addChild(p);
    // Enough time to emit the single particle while holder and emitter are at their first places;
    // its life of 10 s keeps it from being replaced.
    frames(2);
    ASSERT_EQ(p->getParticleCount(), 1);
    holder->setPosition(100, 0);
    p->setPosition(50, 80);
    // The scene is visited by hand, with no frame in between, so only the moved transforms can
    // shift the quad.
    pv::Renderer r;
    scene->visit(r, pv::Transform::IDENTITY);
    pv::RecordingRenderBackend rec(pv::Size(320, 480));
    r.flush(rec);
    ASSERT_EQ(rec.calls.size(), 1u);
    const auto& v = rec.calls[0].vertices;
    // Vertices 0 and 3 are opposite corners, so their midpoint is the particle's centre.
    Vec2 centre((v[0].pos.x + v[3].pos.x) / 2, (v[0].pos.y + v[3].pos.y) / 2);
    // The particle was emitted at (50, 50). FREE stays there, RELATIVE gains the holder's 100 and
    // gives (150, 50), GROUPED also takes the emitter's new height and gives (150, 80).
    Vec2 expect(50 + (c.followsHolder ? 100 : 0), c.followsEmitter ? 80 : 50);
    EXPECT_NEAR(centre.x, expect.x, 0.01);
    EXPECT_NEAR(centre.y, expect.y, 0.01);
    pv::Director::getInstance()->reset();
  }
}

TEST_F(ParticleTest, PresetsTakeTheirTableRow) {
  struct Case {
    const char* name;
    // A negative count selects create(), which takes the total from the preset row; other counts
    // are passed on as the total.
    ParticleSystem* (*make)(int);
  };
  const Case cases[] = {
      {"sun",
       [](int n) -> ParticleSystem* {
         return n < 0 ? pv::ParticleSun::create() : pv::ParticleSun::createWithTotalParticles(n);
       }},
      {"galaxy",
       [](int n) -> ParticleSystem* {
         return n < 0 ? pv::ParticleGalaxy::create() : pv::ParticleGalaxy::createWithTotalParticles(n);
       }},
      {"meteor",
       [](int n) -> ParticleSystem* {
         return n < 0 ? pv::ParticleMeteor::create() : pv::ParticleMeteor::createWithTotalParticles(n);
       }},
      {"fire",
       [](int n) -> ParticleSystem* {
         return n < 0 ? pv::ParticleFire::create() : pv::ParticleFire::createWithTotalParticles(n);
       }},
      {"snow",
       [](int n) -> ParticleSystem* {
         return n < 0 ? pv::ParticleSnow::create() : pv::ParticleSnow::createWithTotalParticles(n);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const pv::ParticlePreset* row = pv::FindParticlePreset(c.name);
    ASSERT_NE(row, nullptr);
    ParticleSystem* own = c.make(-1);
    ASSERT_NE(own, nullptr);
    EXPECT_EQ(own->getTotalParticles(), row->totalParticles);
    EXPECT_FLOAT_EQ(own->getLife(), row->life);
    EXPECT_EQ(own->isBlendAdditive(), row->additive);
    EXPECT_EQ(own->getDuration(), ParticleSystem::DURATION_INFINITY);
    EXPECT_NE(own->getTexture(), nullptr);
    // An explicit total wins over the one in the row.
    ParticleSystem* sized = c.make(2000);
    EXPECT_EQ(sized->getTotalParticles(), 2000);
  }
  EXPECT_EQ(pv::FindParticlePreset("smoke"), nullptr);
}

TEST_F(ParticleTest, DrawsOneQuadPerLiveParticleWithItsBlend) {
  pv::Scene* scene = startScene();
  pv::ParticleMeteor* m = pv::ParticleMeteor::createWithTotalParticles(3500);
  m->setEmitterMode(ParticleSystem::Mode::RADIUS);
  m->setEmissionRate(5000);
  m->setLife(0.3f);
  m->setStartRadius(2);
  m->setEndRadius(30);
  scene->addChild(m);
  // 30 frames are 0.5 s, longer than the 0.3 s life, so births and deaths balance near 5000 * 0.3
  // = 1500, well under the pool of 3500. The bounds are wide because the preset's life variance is
  // left in place.
  frames(30);
  int live = m->getParticleCount();
  EXPECT_GT(live, 1000);
  EXPECT_LE(live, 1600);
  pv::Renderer r;
  scene->visit(r, pv::Transform::IDENTITY);
  pv::RecordingRenderBackend rec(pv::Size(320, 480));
  r.flush(rec);
  ASSERT_EQ(rec.calls.size(), 1u);
  EXPECT_EQ(rec.calls[0].blend, pv::BlendFunc::ADDITIVE);
  // Six indices make the two triangles of one quad, so the count shows that dead or unused pool
  // slots are not drawn.
  EXPECT_EQ(rec.calls[0].indices.size(), static_cast<size_t>(live) * 6);
}

}  // namespace

namespace {

// An undrawn run keeps only the particles' lifetimes: the number alive, the end of the emitter and the
// engine random source's place afterwards must match a drawn run frame for frame, in every mode.
TEST_F(ParticleTest, UndrawnEmitterLivesAndEndsExactlyLikeADrawnOne) {
  struct Case {
    const char* name;
    ParticleSystem::Mode mode;
    bool endSize, endRadius;
    float life = 0.4f, lifeVar = 0.3f;
  };
  const Case cases[] = {
      {"gravity", ParticleSystem::Mode::GRAVITY, false, false},
      {"gravity with an end size", ParticleSystem::Mode::GRAVITY, true, false},
      {"radius", ParticleSystem::Mode::RADIUS, false, false},
      {"radius with an end radius and size", ParticleSystem::Mode::RADIUS, true, true},
      // Lives of zero and lives of a frame or two: many die while others live on.
      {"short and zero lives", ParticleSystem::Mode::GRAVITY, false, false, 0.02f, 0.5f},
  };
  // What one run leaves behind: the live count after each frame before removal, the index of the
  // frame that removed the emitter (-1 if none did), and the next random number.
  struct Trace {
    std::vector<int> alive;
    int removedAt = -1;
    float nextRandom = 0;
  };
  auto play = [&](const Case& c, bool drawn) {
    // Both runs start from the same seed; otherwise their lives would differ whatever the drawing
    // mode.
    pv::SeedRandom(7);
    pv::Director::getInstance()->setFramesDrawn(drawn);
    pv::Scene* scene = startScene();
    pv::ParticleSystemQuad* p = pv::ParticleSystemQuad::createWithTotalParticles(40);
    p->setEmitterMode(c.mode);
    p->setEmissionRate(90);
    p->setLife(c.life);
    p->setLifeVar(c.lifeVar);
    p->setDuration(0.5f);
    p->setAutoRemoveOnFinish(true);
    if (c.endSize) p->setEndSize(30);
    if (c.endRadius) p->setEndRadius(80);
    scene->addChild(p, 0, 5);
    Trace t;
    // 90 frames are 1.5 s. Emission ends at 0.5 s and the longest life is 0.4 + 0.3 s, so the
    // emitter should be gone by about 1.2 s.
    for (int f = 0; f < 90 && t.removedAt < 0; ++f) {
      frames(1);
      // The emitter is looked up by tag first, and p is read only while the scene still holds it.
      if (!scene->getChildByTag(5))
        t.removedAt = f;
      else
        t.alive.push_back(p->getParticleCount());
    }
    // Equal values here mean that both runs took equally many numbers from the engine's random
    // source, so skipping the drawing does not shift later random results.
    t.nextRandom = pv::EngineRandom01();
    pv::Director::getInstance()->reset();
    pv::Director::getInstance()->setFramesDrawn(true);
    return t;
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Trace drawn = play(c, true), undrawn = play(c, false);
    // Guards the comparison below: two runs that never ended would both hold -1 and match.
    EXPECT_GT(drawn.removedAt, 0);
    EXPECT_EQ(undrawn.alive, drawn.alive);
    EXPECT_EQ(undrawn.removedAt, drawn.removedAt);
    EXPECT_EQ(undrawn.nextRandom, drawn.nextRandom);
  }
}

}  // namespace
