// The drawables' hot paths on the recording back-end: a particle system of
// 1000 live particles advanced and uploaded per frame; the software DXT5
// decode of a 1024 × 1024 texture (random blocks from a seeded generator);
// playback of a recorded mesh-sprite animation (40 quads, 60 frames of
// seeded motion, a quad shown or hidden every 10 frames). Counters: heap
// allocations per warm frame where no allocation is the rule.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
#endif
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "display/core/Lumen.h"
#include "display/display/MeshDisplay.h"
#include "display/display/MeshSnapshot.h"
#include "display/display/MeshSpriteGenerator.h"
#include "display/display/MeshSpritePlayer.h"
#include "display/display/Sprite.h"
#include "display/particles/PDParticleSystem.h"
#include "display/textures/AtfToBitmapData.h"
#include "display/textures/LumenTexture.h"
#include "display/textures/NativeTextureWrapper.h"
#include "display/textures/SubTexture.h"
#include "host/engine/Random.h"
#include "host/engine/Texture.h"
#include "host/headless/HeadlessEngine.h"
#include "tests/support/CountingAllocator.h"

namespace {

// Members are built in the order written, so the engine exists before the display list and the
// texture. The destructor disposes the display list while all of them are still alive, since
// members go after the body has run.
struct Scene {
  host::headless::HeadlessEngine engine;
  std::shared_ptr<lumen::display::Sprite> root = std::make_shared<lumen::display::Sprite>();
  std::shared_ptr<lumen::core::Lumen> lumen = std::make_shared<lumen::core::Lumen>(root);
  std::shared_ptr<lumen::textures::SubTexture> texture = lumen::textures::LumenTexture::fromBitmapData(
      lumen::textures::NativeTextureWrapper::getTextureWrapper(
          host::engine::Texture::fromPixels(256, 256, std::vector<std::uint8_t>(256 * 256 * 4, 200))));
  ~Scene() { lumen->dispose(); }
};

// The maximum of 1000 particles matches the count the benchmark passes to populate(); change the
// two together.
const char* const kConfig = R"(<particleEmitterConfig>
  <sourcePositionVariance x="200" y="40"/><gravity x="0" y="-30"/><emitterType value="0"/>
  <maxParticles value="1000"/><particleLifeSpan value="1.2"/><particleLifespanVariance value="0.2"/>
  <startParticleSize value="15"/><startParticleSizeVariance value="10"/>
  <finishParticleSize value="4"/><FinishParticleSizeVariance value="2"/>
  <angle value="90"/><angleVariance value="180"/><rotationStart value="0"/><rotationStartVariance value="180"/>
  <rotationEnd value="0"/><rotationEndVariance value="180"/><speed value="20"/><speedVariance value="10"/>
  <radialAcceleration value="-20"/><radialAccelVariance value="5"/>
  <tangentialAcceleration value="10"/><tangentialAccelVariance value="5"/>
  <maxRadius value="0"/><maxRadiusVariance value="0"/><minRadius value="0"/><minRadiusVariance value="0"/>
  <rotatePerSecond value="0"/><rotatePerSecondVariance value="0"/>
  <startColor red="1" green="0.9" blue="0.5" alpha="0.9"/><startColorVariance red="0" green="0.1" blue="0.1" alpha="0.1"/>
  <finishColor red="1" green="0.7" blue="0.2" alpha="0"/><finishColorVariance red="0" green="0" blue="0" alpha="0"/>
  <blendFuncSource value="770"/><blendFuncDestination value="1"/>
</particleEmitterConfig>)";

void BM_ParticlesAdvanceAndUpload(benchmark::State& state) {
  Scene scene;
  // The generator is shared state, not part of the scene, so it is seeded before the system is
  // built. Each repetition then starts from the same sequence.
  host::engine::Random::seed(4242);
  auto system = std::make_shared<lumen::particles::PDParticleSystem>(kConfig, scene.texture);
  scene.root->addChild(system);
  // Filling the system before it starts spares the benchmark the slow build-up to a full load. The
  // ten frames that follow, a sixth of a second of effect time, let the buffers settle before
  // allocations are counted.
  system->populate(1000);
  system->start();
  for (int i = 0; i < 10; ++i) system->advanceTime(1.0f / 60);
  long allocations = 0, frames = 0, live = 0;
  for (auto _ : state) {
    const long before = testsupport::allocations.load();
    system->advanceTime(1.0f / 60);
    allocations += testsupport::allocations.load() - before;
    // The number alive can differ from frame to frame, so it is summed and reported as an average;
    // it shows whether the load stayed near 1000.
    live += system->numParticles();
    ++frames;
  }
  state.counters["live_particles"] = frames ? static_cast<double>(live) / frames : 0;
  state.counters["allocs_per_frame"] = frames ? static_cast<double>(allocations) / frames : 0;
}

void BM_Dxt5SoftwareDecode1024(benchmark::State& state) {
  std::mt19937 random(99);
  // DXT5 packs 4 x 4 pixels into 16 bytes, so 1024 x 1024 pixels make 256 x 256 blocks, or 1 MiB
  // of input.
  auto bytes = std::make_shared<std::vector<std::uint8_t>>(256 * 256 * 16);
  for (auto& b : *bytes) b = static_cast<std::uint8_t>(random());
  lumen::textures::AtfToBitmapData decoder(bytes);
  decoder.decodeBC3(0, 1024, 1024);  // warm: the pixel array has its size
  long allocations = 0, runs = 0;
  for (auto _ : state) {
    const long before = testsupport::allocations.load();
    benchmark::DoNotOptimize(decoder.decodeBC3(0, 1024, 1024).data());
    allocations += testsupport::allocations.load() - before;
    ++runs;
  }
  state.counters["allocs_per_decode"] = runs ? static_cast<double>(allocations) / runs : 0;
}

// Works in two stages: the generator records 60 snapshots of the moving quads, then a separate
// player shows them in a loop. Only the player's work is timed.
void BM_MeshSnapshotPlayback(benchmark::State& state) {
  Scene scene;
  constexpr int kQuads = 40, kFrames = 60;
  auto generator = std::make_shared<lumen::display::MeshSpriteGenerator>();
  scene.root->addChild(generator);
  generator->initMesh(kQuads);
  std::vector<std::shared_ptr<lumen::display::MeshDisplay>> displays;
  for (int i = 0; i < kQuads; ++i) {
    // Cuts the 256 x 256 texture into 32-pixel tiles, eight to a row. Quad 39 takes column 7 and
    // row 4, at (224, 128), so 40 quads stay inside the texture; more than 64 would run past its
    // bottom edge.
    foundation::geom::Rectangle region(static_cast<float>((i % 8) * 32), static_cast<float>((i / 8) * 32), 32, 32);
    displays.push_back(std::make_shared<lumen::display::MeshDisplay>(
        lumen::textures::LumenTexture::fromTexture(scene.texture, &region), 16, 16));
    generator->add(displays.back());
    displays.back()->active(true);
  }
  std::mt19937 random(7);
  std::uniform_real_distribution<float> move(-40, 40);
  std::vector<std::shared_ptr<lumen::display::MeshSnapshot>> frames;
  for (int f = 0; f < kFrames; ++f) {
    for (auto& d : displays) {
      foundation::geom::Matrix m;
      // Each frame sets an absolute position within 40 units of (300, 300), so the quads don't
      // drift as frames add up.
      m.setTo(1, 0, 0, 1, 300 + move(random), 300 + move(random));
      d->SetMatrix(m);
    }
    // The quads start active, so the calls at frames 0, 20 and 40 leave them on, while frames 10
    // and 30 turn off quads 10 and 30. Frame 50 meets quad 10 again and keeps it off. The
    // recording thus goes from 40 quads to 39 and then 38, and back to 40 when playback wraps.
    if (f % 10 == 0) displays[static_cast<std::size_t>(f) % kQuads]->active(f % 20 == 0);
    frames.push_back(generator->getMeshSnapshot());
  }
  auto player = std::make_shared<lumen::display::MeshSpritePlayer>();
  scene.root->addChild(player);
  // One untimed pass over the whole recording lets the player meet every snapshot size before
  // allocations are counted.
  for (const auto& f : frames) player->setMeshSnapshot(f);
  long allocations = 0, played = 0;
  std::size_t next = 0;
  for (auto _ : state) {
    const long before = testsupport::allocations.load();
    player->setMeshSnapshot(frames[next]);
    allocations += testsupport::allocations.load() - before;
    // After frame 59 the playback returns to frame 0, so any number of iterations can run on the
    // 60 snapshots.
    next = (next + 1) % frames.size();
    ++played;
  }
  state.counters["allocs_per_frame"] = played ? static_cast<double>(allocations) / played : 0;
}

BENCHMARK(BM_ParticlesAdvanceAndUpload)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_Dxt5SoftwareDecode1024)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_MeshSnapshotPlayback)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
