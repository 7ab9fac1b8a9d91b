// 100 cached-mesh armatures (recorded from an armature of 20 bones and 20
// slots) stepped once per frame, each at its own phase, and the heap
// allocations of a warm frame (counted by the replaced operator new).
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "ChainRig.h"
#include "animation/cache/BaseAnimationCacheManager.h"
#include "animation/core/BaseAnimation.h"
#include "animation/factory/DisplayFactory.h"
#include "animation/factory/GfxObject.h"
#include "animation/fast/FastArmature.h"
#include "animation/mesh/CachedMeshArmature.h"
#include "content/tools/rig/AtlasPainter.h"
#include "content/tools/rig/RigEncoder.h"
#include "content/tools/rig/RigSource.h"
#include "display/core/Lumen.h"
#include "display/display/Sprite.h"
#include "display/textures/LumenTexture.h"
#include "display/textures/NativeTextureWrapper.h"
#include "display/textures/SubTexture.h"
#include "host/engine/Texture.h"
#include "host/headless/HeadlessEngine.h"
#include "host/zlib/AmfCompressedInput.h"
#include "tests/support/CountingAllocator.h"

namespace {

// Parses one skeleton source and encodes it in memory, with no asset file read. A single atlas
// layout feeds both the encoded texture data and the painted pixels; two separate layouts could
// leave the regions pointing at the wrong pixels.
rig::factory::GfxObject bundle() {
  const contenttools::SourceNode skeleton =
      contenttools::parseRigSource(benchsupport::chainRigSource(true, false), "bench");
  const auto layout = contenttools::layoutAtlas(skeleton);
  rig::factory::GfxObject gfx;
  gfx.skeletonData = std::make_shared<host::zlib::AmfCompressedInput>(contenttools::encodeSkeleton(skeleton));
  gfx.textureData = std::make_shared<host::zlib::AmfCompressedInput>(contenttools::encodeAtlas(skeleton, layout));
  auto native = host::engine::Texture::fromPixels(layout.width, layout.height, contenttools::paintAtlas(layout),
                                                  host::engine::Texture::RowOrder::TopRowFirst);
  gfx.textureAtlas =
      lumen::textures::LumenTexture::fromBitmapData(lumen::textures::NativeTextureWrapper::getTextureWrapper(native));
  return gfx;
}

void BM_CachedMeshFrame(benchmark::State& state) {
  // Declared first, so it is destroyed last, after the display root, the factory and the
  // armatures.
  host::headless::HeadlessEngine engine;
  auto root = std::make_shared<lumen::display::Sprite>();
  auto lumen = std::make_shared<lumen::core::Lumen>(root);
  rig::factory::DisplayFactory factory;
  factory.readGfxObkect(bundle());
  auto generator = factory.buildFastArmature("a", 2);
  // The frames are recorded once here, from a live armature, before that armature is disposed. The
  // manager outlives it and is what all 100 mesh armatures bind to.
  auto manager = generator->enableAnimationCache(30, nullptr, false);
  generator->dispose();

  std::vector<std::shared_ptr<rig::mesh::CachedMeshArmature>> armatures;
  for (int i = 0; i < 100; ++i) {
    auto armature = factory.buildCachedMeshArmature("a");
    manager->bindCacheUserArmature(armature.get());
    rig::core::BaseAnimation& animation = *armature->animation();
    animation.gotoAndPlay("play", -1, -1, 0);
    // Offsets run from 0 s for the first armature to 99 * 0.013 = 1.287 s for the last.
    armature->advanceTime(0.013f * static_cast<float>(i));  // each at its own phase
    root->addChild(armature->displayObject());
    // Binding was given only a raw pointer, so this list holds a share of each armature until the
    // end of the run.
    armatures.push_back(armature);
  }
  for (int f = 0; f < 120; ++f) {
    for (auto& a : armatures) a->advanceTime(1.0f / 60);  // warm up: a whole loop and more
  }
  long allocations = 0;
  long frames = 0;
  for (auto _ : state) {
    // The counter is a running total, so only the difference across the 100 steps is added; what
    // the benchmark loop itself allocates stays out.
    const long before = testsupport::allocations.load();
    for (auto& a : armatures) a->advanceTime(1.0f / 60);
    allocations += testsupport::allocations.load() - before;
    ++frames;
  }
  // A mean over the whole run: one allocation in 200 frames shows as 0.005, so a rare one still
  // leaves a non-zero value.
  state.counters["allocs_per_frame"] = static_cast<double>(allocations) / static_cast<double>(frames);
  // Torn down from user to provider: the armatures, then the factory that built them, then the
  // display root's owner.
  for (auto& a : armatures) a->dispose();
  factory.dispose();
  lumen->dispose();
}
BENCHMARK(BM_CachedMeshFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
