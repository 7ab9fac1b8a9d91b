/*
 * Builds particle systems from generated XML and steps them by hand, so that births, deaths,
 * motion and mesh contents can be compared with exact figures. A fixture joins the XML text, a
 * small texture and a scene, and the tests then go through start, advanceTime and stop before
 * reading the particle pool. In that pool the live particles sit below numParticles() and the dead
 * ones behind them. The later tests let scene frames and the juggler drive the optimized variant,
 * which draws one simulation through several renderers.
 */
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "display/particles/PDParticle.h"
#include "display/particles/PDParticleSystem.h"
#include "display/particles/PDParticleSystemOptimized.h"
#include "display/support/LumenScene.h"
#include "display/textures/LumenTexture.h"
#include "display/textures/NativeTextureWrapper.h"
#include "display/textures/SubTexture.h"
#include "foundation/misc/XMLParseError.h"
#include "host/engine/Material.h"
#include "host/engine/Mesh.h"
#include "host/engine/MeshRenderer.h"
#include "host/engine/Random.h"
#include "host/engine/SceneObject.h"
#include "host/engine/SortingLayers.h"
#include "display/animation/Juggler.h"
#include "host/engine/Texture.h"
#include "host/engine/Transform.h"
#include "support/ErrorText.h"

using lumen::particles::PDParticle;
using lumen::particles::PDParticleSystem;
using lumen::particles::PDParticleSystemOptimized;
using lumen::particles::ParticleSystem;

namespace {

// A configuration with quiet defaults (no variance, no motion) and the
// given values in place of them.
std::string config(const std::map<std::string, std::string>& changes = {}) {
  // Keys are element names and values are the raw attribute text. The default of 100 particles
  // living 10 seconds gives an emission rate of 10 per second unless a test sets another.
  std::map<std::string, std::string> e = {
      {"sourcePositionVariance", R"(x="0" y="0")"},
      {"gravity", R"(x="0" y="0")"},
      {"emitterType", R"(value="0")"},
      {"maxParticles", R"(value="100")"},
      {"particleLifeSpan", R"(value="10")"},
      {"particleLifespanVariance", R"(value="0")"},
      {"startParticleSize", R"(value="16")"},
      {"startParticleSizeVariance", R"(value="0")"},
      {"finishParticleSize", R"(value="16")"},
      {"FinishParticleSizeVariance", R"(value="0")"},
      {"angle", R"(value="0")"},
      {"angleVariance", R"(value="0")"},
      {"rotationStart", R"(value="0")"},
      {"rotationStartVariance", R"(value="0")"},
      {"rotationEnd", R"(value="0")"},
      {"rotationEndVariance", R"(value="0")"},
      {"speed", R"(value="0")"},
      {"speedVariance", R"(value="0")"},
      {"radialAcceleration", R"(value="0")"},
      {"radialAccelVariance", R"(value="0")"},
      {"tangentialAcceleration", R"(value="0")"},
      {"tangentialAccelVariance", R"(value="0")"},
      {"maxRadius", R"(value="0")"},
      {"maxRadiusVariance", R"(value="0")"},
      {"minRadius", R"(value="0")"},
      {"minRadiusVariance", R"(value="0")"},
      {"rotatePerSecond", R"(value="0")"},
      {"rotatePerSecondVariance", R"(value="0")"},
      {"startColor", R"(red="1" green="1" blue="1" alpha="1")"},
      {"startColorVariance", R"(red="0" green="0" blue="0" alpha="0")"},
      {"finishColor", R"(red="1" green="1" blue="1" alpha="1")"},
      {"finishColorVariance", R"(red="0" green="0" blue="0" alpha="0")"},
      {"blendFuncSource", R"(value="770")"},
      {"blendFuncDestination", R"(value="771")"},
  };
  // Assignment through the key replaces a default or adds an element that has none, so a misspelt
  // key adds a stray element and leaves the default in force.
  for (const auto& [k, v] : changes) e[k] = v;
  std::string xml = "<particleEmitterConfig><texture name=\"glow.png\"/>";
  // The marker "(absent)" leaves the element out altogether, which differs from an empty value:
  // that one still writes the element.
  for (const auto& [k, v] : e)
    if (v != "(absent)") xml += "<" + k + " " + v + "/>";
  return xml + "</particleEmitterConfig>";
}

// Adds an opaque white 16x16 texture to the scene. A start size of 16 therefore draws at scale 1,
// and 32 at scale 2.
struct ParticleScene : displaytest::LumenScene {
  std::shared_ptr<lumen::textures::SubTexture> texture = lumen::textures::LumenTexture::fromBitmapData(
      lumen::textures::NativeTextureWrapper::getTextureWrapper(
          host::engine::Texture::fromPixels(16, 16, std::vector<std::uint8_t>(16 * 16 * 4, 255))));
  // A fixed seed makes the random draws the same in each run, whichever tests ran before.
  ParticleScene() { host::engine::Random::seed(7); }
  // This body runs before the base class is torn down, so the texture is disposed while the scene
  // still exists.
  ~ParticleScene() { texture->dispose(); }

  // T needs a constructor taking the XML text and the texture. If that constructor throws,
  // addChild is never reached and the scene stays as it was.
  template <class T = PDParticleSystem>
  std::shared_ptr<T> make(const std::map<std::string, std::string>& changes = {}) {
    auto system = std::make_shared<T>(config(changes), texture);
    root->addChild(system);
    return system;
  }
};

}  // namespace

TEST(ParticleConfig, ReadsTheDesignerValues) {
  ParticleScene scene;
  // The angle is given in degrees and stored in radians, so 90 becomes about 1.5708. Gravity is
  // stored as written, sign included.
  auto system = scene.make({{"angle", R"(value="90")"}, {"gravity", R"(x="3" y="-4")"}});
  EXPECT_FLOAT_EQ(system->mEmitAngle, 90 * 0.017453292f);
  EXPECT_EQ(system->mGravityX, 3);
  EXPECT_EQ(system->mGravityY, -4);
  EXPECT_EQ(system->maxCapacity(), 100);
  EXPECT_EQ(system->capacity(), 100);  // every particle exists from the start
  // The rate is derived: 100 particles divided by a lifespan of 10 seconds.
  EXPECT_FLOAT_EQ(system->emissionRate(), 10);
  EXPECT_EQ(system->numParticles(), 0);

  // A lifespan of zero is raised to 0.01, which keeps the division finite: 100 / 0.01 gives 10000
  // particles per second.
  auto shortLived = scene.make({{"particleLifeSpan", R"(value="0")"}});
  EXPECT_FLOAT_EQ(shortLived->lifespan(), 0.01f);
  EXPECT_FLOAT_EQ(shortLived->emissionRate(), 100 / 0.01f);

  // A count past the pool is clamped before it becomes the emission rate.
  auto huge = scene.make({{"maxParticles", R"(value="20000")"}});
  EXPECT_EQ(huge->maxCapacity(), ParticleSystem::MAX_NUM_PARTICLES);
  EXPECT_EQ(huge->maxNumParticles(), ParticleSystem::MAX_NUM_PARTICLES);
  // Clamping first gives 1638.3 per second; dividing the configured 20000 by 10 would have given
  // 2000.
  EXPECT_FLOAT_EQ(huge->emissionRate(), 16383 / 10.0f);
  EXPECT_EQ(huge->capacity(), 16383);
  // The setter applies the same ceiling as the configuration reader.
  huge->maxCapacity(50000);
  EXPECT_EQ(huge->maxCapacity(), 16383);
}

TEST(ParticleConfig, BlendCodesBecomeMaterialBlendFactors) {
  ParticleScene scene;
  // The five pairs cover ten different codes: 0, 1 and the whole run from 768 to 775. The results
  // don't follow the order of the codes (768 gives 3, 769 gives 6), so the mapping has to be a
  // lookup and not an offset.
  const struct {
    const char *src, *dst;
    int srcMode, dstMode;
  } cases[] = {{"770", "771", 5, 10}, {"769", "773", 6, 8}, {"0", "1", 0, 1}, {"774", "775", 2, 4}, {"768", "772", 3, 7}};
  for (const auto& c : cases) {
    auto system = scene.make({{"blendFuncSource", std::string("value=\"") + c.src + "\""},
                              {"blendFuncDestination", std::string("value=\"") + c.dst + "\""}});
    EXPECT_EQ(system->material()->getInt("SrcMode"), c.srcMode) << c.src;
    EXPECT_EQ(system->material()->getInt("DstMode"), c.dstMode) << c.dst;
    EXPECT_NE(system->material(), scene.texture->getSharedMaterial("normal"));  // its own copy
  }
  // A code outside the mapping is an error that names the number; it doesn't fall back to a
  // default factor.
  EXPECT_EQ(testsupport::errorText([&] { scene.make({{"blendFuncSource", R"(value="2")"}}); }),
            "unsupported blending function: 2");
}

TEST(ParticleConfig, MissingOrBrokenValuesFailWithTheReadersError) {
  ParticleScene scene;
  // Four ways to be unreadable: an element left out, an attribute missing (gravity without y),
  // text that is no number, and an empty string. None of them may quietly turn into zero.
  const std::map<std::string, std::string> broken[] = {
      {{"speed", "(absent)"}}, {{"gravity", R"(x="1")"}}, {{"angle", R"(value="ninety")"}}, {{"speed", R"(value="")"}}};
  for (const auto& changes : broken)
    EXPECT_THROW(scene.make(changes), vantrel::misc::XMLParseError) << changes.begin()->first;
  // Tags that are never closed raise the same error type as a bad value, so a caller needs one
  // handler for both.
  EXPECT_THROW(std::make_shared<PDParticleSystem>("<a><b>", scene.texture), vantrel::misc::XMLParseError);
  // The configuration is valid here, which leaves the null texture as the cause. The constructor
  // and the setter reject null with different messages.
  EXPECT_EQ(testsupport::errorText([&] { std::make_shared<PDParticleSystem>(config(), nullptr); }),
            "texture must not be null");
  auto system = scene.make();
  EXPECT_EQ(testsupport::errorText([&] { system->texture(nullptr); }), "Texture cannot be null");
}

TEST(ParticleEmission, FollowsTheRateAndClampsTheTimeStep) {
  ParticleScene scene;
  auto system = scene.make();
  // Ten per second means one birth for each 0.1 seconds of accumulated time.
  system->emissionRate(10);
  system->start();
  system->advanceTime(0.025f);
  EXPECT_EQ(system->numParticles(), 1);
  EXPECT_FLOAT_EQ(system->particleAt(0).currentTime, 0.025f);
  // The accumulator reaches 0.025, which is above zero, so one particle is born and 0.1 is taken
  // off, leaving -0.075. The next birth waits until it is positive again. The newborn has already
  // aged by the step it was born in.
  EXPECT_NEAR(system->frameTime(), -0.075f, 1e-6);
  // With the first step this makes 39, or 0.975 seconds. Births fall just after 0, 0.1 and so on
  // up to 0.9, which is ten. Stopping short of 1.0 keeps float rounding from deciding whether an
  // eleventh appears.
  for (int i = 1; i < 39; ++i) system->advanceTime(0.025f);
  EXPECT_EQ(system->numParticles(), 10);
  EXPECT_EQ(system->emissionTime(), ParticleSystem::FOREVER);  // never runs out

  auto clamped = scene.make();
  clamped->emissionRate(1);
  clamped->start(1.0f);
  // A step of 0.5 counts as 0.033 for the particle's age and for the remaining emission time
  // alike, so a long stall can't use up the whole second at once.
  clamped->advanceTime(0.5f);
  ASSERT_EQ(clamped->numParticles(), 1);
  EXPECT_FLOAT_EQ(clamped->particleAt(0).currentTime, 0.033f);
  EXPECT_FLOAT_EQ(clamped->emissionTime(), 1.0f - 0.033f);
  clamped->advanceTime(0.5f);
  EXPECT_FLOAT_EQ(clamped->particleAt(0).currentTime, 0.066f);

  auto silent = scene.make();
  // A rate of zero has no finite interval between births. Advancing then ends the emission instead
  // of dividing by it.
  silent->emissionRate(0);
  silent->start();
  silent->advanceTime(0.03f);
  EXPECT_FALSE(silent->isEmitting());
  EXPECT_EQ(silent->numParticles(), 0);
  silent->emissionRate(-5);  // never an endless accumulator loop
  silent->start();
  silent->advanceTime(0.03f);
  EXPECT_EQ(silent->numParticles(), 0);
}

TEST(ParticleEmission, AHugeRateFillsThePoolAndTheFrameEnds) {
  ParticleScene scene;
  // At these rates the step is below the frame time's precision: the loop
  // would never end.
  auto configured = scene.make({{"maxParticles", R"(value="2000000000")"}, {"particleLifeSpan", R"(value="0")"}});
  configured->start();
  // 16383 particles over 0.01 seconds is 1638300 per second, so 0.02 seconds asks for about 32766
  // births. The pool holds half of that and ends up exactly full.
  configured->advanceTime(0.02f);
  EXPECT_EQ(configured->numParticles(), ParticleSystem::MAX_NUM_PARTICLES);

  auto set = scene.make();
  // The interval is 1e-12 seconds, while floats near 0.03 lie about 2e-9 apart. Subtracting it
  // changes nothing, so the full pool has to end the loop.
  set->emissionRate(1e12f);
  set->start();
  set->advanceTime(0.03f);
  EXPECT_EQ(set->numParticles(), 100);
  // Time that the full pool couldn't use is dropped; carried over, it would ask for the same
  // births again in the next frame.
  EXPECT_LE(set->frameTime(), 0);
}

TEST(ParticleEmission, DeadParticlesSwapWithTheLastLiveOne) {
  ParticleScene scene;
  auto system = scene.make();
  system->emissionRate(1000);
  system->start();
  // A rate of 1000 gives one birth per millisecond, so 0.003 seconds makes three. Calling stop()
  // ends the births and leaves these three alive.
  system->advanceTime(0.003f);
  system->stop();
  ASSERT_EQ(system->numParticles(), 3);
  // Addresses are kept, not copies, because the swap exchanges the objects' places in the pool and
  // leaves their contents where they are.
  auto* first = &system->particleAt(0);
  auto* last = &system->particleAt(2);
  // An age equal to the total time counts as dead, so the next step removes this one.
  first->currentTime = first->totalTime;
  system->advanceTime(0.01f);
  EXPECT_EQ(system->numParticles(), 2);
  EXPECT_EQ(&system->particleAt(0), last);
  // Index 2 is now past the live count. The dead object stays there in the pool, ready for a later
  // birth, and the order of the live ones has changed.
  EXPECT_EQ(&system->particleAt(2), first);

  auto stillborn = scene.make();
  // Written straight to the field, this gets past the 0.01 minimum that the configuration applies.
  // A particle with no positive lifetime must not be counted as live.
  stillborn->mLifespan = -1;
  stillborn->emissionRate(1000);
  stillborn->start();
  stillborn->advanceTime(0.01f);
  EXPECT_EQ(stillborn->numParticles(), 0);
}

TEST(ParticleMotion, GravityAndRadialEmitters) {
  ParticleScene scene;
  auto gravity = scene.make({{"gravity", R"(x="0" y="100")"}, {"speed", R"(value="10")"}});
  gravity->emissionRate(1000);
  gravity->start();
  // One millisecond at 1000 per second gives exactly one particle, and the stop() after it keeps
  // the following step from adding others.
  gravity->advanceTime(0.001f);
  gravity->stop();
  ASSERT_EQ(gravity->numParticles(), 1);
  // The cast relies on the pool being filled with PDParticle objects, which hold the velocity
  // fields.
  auto& g = static_cast<PDParticle&>(gravity->particleAt(0));
  const float x0 = g.x, y0 = g.y, vy0 = g.velocityY;
  gravity->advanceTime(0.02f);
  EXPECT_FLOAT_EQ(g.velocityY, vy0 + 0.02f * 100);
  // Velocity is updated first and the position then uses the new value. A step of 0.02 adds 2 to
  // the velocity, and y moves by 0.02 times that new total; using vy0 here would give a smaller
  // move.
  EXPECT_FLOAT_EQ(g.y, y0 + 0.02f * g.velocityY);
  EXPECT_FLOAT_EQ(g.x, x0 + 0.02f * 10);

  // Equal radii at both ends hold the distance at 50, so rotation is the only motion left.
  auto radial = scene.make({{"emitterType", R"(value="1")"},
                            {"maxRadius", R"(value="50")"},
                            {"minRadius", R"(value="50")"},
                            {"rotatePerSecond", R"(value="90")"}});
  radial->emissionRate(1000);
  radial->start();
  radial->advanceTime(0.001f);
  radial->stop();
  auto& r = static_cast<PDParticle&>(radial->particleAt(0));
  // Steps of 0.03 stay below the 0.033 clamp, so the ten of them count in full.
  for (int i = 0; i < 10; ++i) {
    radial->advanceTime(0.03f);
    EXPECT_NEAR(std::hypot(r.x, r.y), 50, 1e-3);
  }
  // The birth step counts too: 0.301 seconds at 90 degrees per second is 27.09 degrees, about
  // 0.473 radians.
  EXPECT_NEAR(r.emitRotation, (0.001f + 0.3f) * 90 * 0.017453292f, 1e-4);
}

TEST(ParticleDrawing, QuadsColoursClampedAndOneMesh) {
  ParticleScene scene;
  // Start and finish colours are equal, so the particle's age has no influence on the expected
  // value.
  auto system = scene.make({{"startColor", R"(red="2" green="0.5" blue="-1" alpha="1.5")"},
                            {"finishColor", R"(red="2" green="0.5" blue="-1" alpha="1.5")"},
                            {"startParticleSize", R"(value="32")"},
                            {"finishParticleSize", R"(value="32")"}});
  system->emissionRate(1000);
  system->start();
  system->advanceTime(0.001f);
  system->stop();
  system->sceneObject().setActive(true);
  ASSERT_EQ(system->numParticles(), 1);
  const auto& mesh = system->mesh();
  // The mesh has room for the whole capacity of 100 quads, even though one particle is alive.
  ASSERT_EQ(mesh.vertices().size(), 4u * 100);
  // Channels are clamped to 0..1 before scaling: 2 gives 255, -1 gives 0 and alpha 1.5 gives 255.
  // The fraction is cut off, so 0.5 * 255 = 127.5 becomes 127.
  const host::engine::Color32 clamped{255, 127, 0, 255};
  for (int v = 0; v < 4; ++v) EXPECT_EQ(mesh.colors()[static_cast<std::size_t>(v)], clamped);
  // Scale 2 of a 16-pixel texture: corners 16 from the centre.
  EXPECT_FLOAT_EQ(mesh.vertices()[0].x, -16);
  EXPECT_FLOAT_EQ(mesh.vertices()[3].y, 16);
  EXPECT_EQ(mesh.triangles()[0], 0);
  EXPECT_EQ(mesh.triangles()[4], 3);
  EXPECT_EQ(system->vertexData().mInvalidFlag, 0);

  foundation::geom::Rectangle bounds;
  system->getBounds(scene.root.get(), bounds);
  // Bounds are an empty rectangle at the system's position and ignore the particles, though a quad
  // 32 wide is being drawn.
  EXPECT_EQ(bounds, foundation::geom::Rectangle(0, 0, 0, 0));
  scene.frame();
  EXPECT_EQ(scene.draws().size(), 1u);
}

TEST(ParticleOptimized, OneSimulationDrawnAtEveryEmitPoint) {
  ParticleScene scene;
  // The last two arguments are the emitter's x and y variance.
  auto system = PDParticleSystemOptimized::createParticleSystem(config(), scene.texture, 32, 0);
  scene.root->addChild(system);
  // The factory's own values win over the XML, which says 0 for radial acceleration, 16 for the
  // start size and 0 for the position variance.
  EXPECT_EQ(system->mRadialAcceleration, -220);
  EXPECT_EQ(system->mStartSize, 15);
  EXPECT_EQ(system->mEmitterXVariance, 32);
  // There is no renderer of its own; each emit point adds one, and without points nothing would be
  // drawn.
  EXPECT_EQ(system->renderer(), nullptr);
  system->addEmitPoint({32, 64});
  system->addEmitPoint({100, 10});
  system->addEmitPoint({-5, 0});
  ASSERT_EQ(system->renderers().size(), 3u);
  const auto& position = system->renderers()[0]->sceneObject().transform().localPosition();
  EXPECT_EQ(position.x, 32);
  // Display y grows downwards and engine y upwards, so 64 is stored as -64.
  EXPECT_EQ(position.y, -64);
  EXPECT_EQ(position.z, 0);
  // Set after the points were added, so the change has to reach renderers that already exist.
  system->sortingLayer(host::engine::SortingLayers::ids()[3]);
  for (auto* renderer : system->renderers()) {
    EXPECT_EQ(renderer->sharedMaterial(), system->material());
    EXPECT_EQ(renderer->sortingLayerID(), host::engine::SortingLayers::ids()[3]);
  }

  system->start();
  scene.frame(0.05);  // the juggler advances it
  const int live = system->numParticles();
  EXPECT_GT(live, 0);
  scene.frame();
  int vertices = 0;
  for (const auto& draw : scene.draws()) vertices += draw.vertexCount;
  // The three renderers show the same mesh, so the drawn total is three times its vertex count
  // while the simulation runs once.
  EXPECT_EQ(vertices, 3 * system->mesh().vertexCount());

  // With true, stop() also clears the live particles and takes the emit point renderers away.
  system->stop(true);
  EXPECT_EQ(system->numParticles(), 0);
  EXPECT_TRUE(system->renderers().empty());
  // The juggler is given a plain pointer, so the system is taken off it while the shared pointer
  // still keeps the object alive.
  lumen::animation::Juggler::current()->remove(system.get());
  system->removeFromParent(true);
}

#ifdef M3_TEST_CONTENT_DIR
#include <fstream>
#include <iterator>

// Built only when M3_TEST_CONTENT_DIR is defined, because it reads real files from that directory.
TEST(ParticleOptimized, DemoGlowConfigurationsRunAsTheOverlaysUseThem) {
  displaytest::LumenScene scene;
  const std::string dir = std::string(M3_TEST_CONTENT_DIR) + "/misc/particles/";
  auto read = [&](const std::string& name) {
    // Binary mode keeps newline translation from altering the PNG bytes. A file that can't be
    // opened yields an empty vector and no exception.
    std::ifstream in(dir + name, std::ios::binary);
    return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  };
  auto native = host::engine::Texture::fromPng(read("field_glow_particle.png"));
  ASSERT_NE(native, nullptr);
  auto glow = lumen::textures::LumenTexture::fromBitmapData(lumen::textures::NativeTextureWrapper::getTextureWrapper(native));
  // The spread comes from the caller: 32 along x for the horizontal file, 32 along y for the
  // vertical one.
  const struct {
    const char* file;
    float xVariance, yVariance;
  } cases[] = {{"particle_horizontal.pex", 32, 0}, {"particle_vertical.pex", 0, 32}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    const auto bytes = read(c.file);
    auto system = PDParticleSystemOptimized::createParticleSystem(std::string(bytes.begin(), bytes.end()), glow,
                                                                  c.xVariance, c.yVariance);
    scene.root->addChild(system);
    EXPECT_EQ(system->material()->getInt("SrcMode"), 5);
    EXPECT_EQ(system->material()->getInt("DstMode"), 1);
    system->addEmitPoint({64, 64});
    system->start();
    // Thirty frames of 1/30 second, about one second in all, give births time to build up while
    // the pool limit must still hold.
    for (int i = 0; i < 30; ++i) scene.frame(1.0 / 30);
    EXPECT_GT(system->numParticles(), 0);
    EXPECT_LE(system->numParticles(), system->maxCapacity());
    system->stop(true);
    lumen::animation::Juggler::current()->remove(system.get());
    system->removeFromParent(true);
  }
  // Both systems draw with this texture, so it is disposed only after the loop has removed them.
  glow->dispose();
}
#endif
