// One frame of a board-like scene on the recording back-end: 81 cells of
// three atlas images each in nested containers on one layer, 81 overlay
// images on a second, a quad batch of 200 quads and a strip of UI quads
// (about 500 display objects). Cases: nothing changed, and every object
// moved by the juggler (positions from a seeded generator). Counters: draw
// calls per frame (the queue every back-end draws, so the window issues the
// same calls) and heap allocations per warm frame.
// The counting allocator pairs malloc with free by design; g++ cannot see
// that through the inlined allocations of this file.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
#endif
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <random>
#include <vector>

#include "display/animation/Juggler.h"
#include "display/core/Lumen.h"
#include "display/display/BaseLayer.h"
#include "display/display/Image.h"
#include "display/display/Quad.h"
#include "display/display/QuadBatch.h"
#include "display/display/Sprite.h"
#include "display/display/Stage.h"
#include "display/textures/LumenTexture.h"
#include "display/textures/NativeTextureWrapper.h"
#include "display/textures/SubTexture.h"
#include "display/textures/TextureAtlas.h"
#include "host/engine/DrawCall.h"
#include "host/engine/Texture.h"
#include "host/headless/HeadlessEngine.h"
#include "tests/support/CountingAllocator.h"

namespace {

using namespace lumen::display;
using lumen::textures::LumenTexture;
using lumen::textures::TextureAtlas;

const char* const kAtlasXml = R"(<TextureAtlas>
  <SubTexture name="back" x="0" y="0" width="64" height="64"/>
  <SubTexture name="stone" x="64" y="0" width="56" height="56"/>
  <SubTexture name="shine" x="128" y="0" width="20" height="20"/>
  <SubTexture name="overlay" x="0" y="64" width="64" height="64"/>
</TextureAtlas>)";

// Moves every object of the scene once per advance.
class Mover : public lumen::animation::IAnimatable {
 public:
  std::vector<DisplayObject*> objects;
  std::mt19937 random{12345};
  void advanceTime(float) override {
    std::uniform_real_distribution<float> jitter(-2.f, 2.f);
    for (DisplayObject* o : objects) {
      o->x(o->x() + jitter(random));
      o->y(o->y() + jitter(random));
    }
  }
};

struct BoardScene {
  host::headless::HeadlessEngine engine;
  std::shared_ptr<Sprite> root = std::make_shared<Sprite>();
  std::shared_ptr<lumen::core::Lumen> lumen = std::make_shared<lumen::core::Lumen>(root);
  std::unique_ptr<TextureAtlas> atlas;
  std::vector<std::shared_ptr<DisplayObject>> keep;
  Mover mover;
  int objects = 0;

  template <class T, class... A>
  std::shared_ptr<T> add(DisplayObjectContainer& parent, A&&... args) {
    auto o = std::make_shared<T>(std::forward<A>(args)...);
    parent.addChild(o);
    mover.objects.push_back(o.get());
    ++objects;
    return o;
  }

  BoardScene() {
    std::vector<std::uint8_t> pixels(256 * 256 * 4, 200);
    atlas = std::make_unique<TextureAtlas>(
        LumenTexture::fromBitmapData(lumen::textures::NativeTextureWrapper::getTextureWrapper(
            host::engine::Texture::fromPixels(256, 256, pixels))),
        std::string(kAtlasXml));
    auto cells = add<BaseLayer>(*root, "cells");
    auto overlays = add<BaseLayer>(*root, "overlays");
    auto ui = add<BaseLayer>(*root, "ui");
    for (int x = 0; x < 9; ++x) {
      auto column = add<Sprite>(*cells);
      column->x(static_cast<float>(x * 64));
      auto overlayColumn = add<Sprite>(*overlays);
      overlayColumn->x(static_cast<float>(x * 64));
      for (int y = 0; y < 9; ++y) {
        auto cell = add<Sprite>(*column);
        cell->y(static_cast<float>(y * 64));
        add<Image>(*cell, atlas->getTexture("back"));
        add<Image>(*cell, atlas->getTexture("stone"))->alignPivot("center", "center");
        add<Image>(*cell, atlas->getTexture("shine"));
        add<Image>(*overlayColumn, atlas->getTexture("overlay"))->y(static_cast<float>(y * 64));
      }
    }
    auto batch = add<QuadBatch>(*ui);
    batch->beginUpdate();
    Quad piece(8, 8, 0x336699);
    for (int i = 0; i < 200; ++i) {
      piece.x(static_cast<float>((i % 20) * 10));
      piece.y(static_cast<float>(600 + (i / 20) * 10));
      batch->addQuad(piece);
    }
    batch->endUpdate();
    for (int i = 0; i < 40; ++i) add<Quad>(*ui, 20.f, 20.f, 0xffcc00u)->x(static_cast<float>(i * 22));
    engine.steps(3);
  }
};

void frame(benchmark::State& state, bool moveAll) {
  BoardScene scene;
  if (moveAll) scene.lumen->juggler().add(&scene.mover);
  scene.engine.steps(5);  // warm: every list has its size
  long allocations = 0, frames = 0;
  for (auto _ : state) {
    const long before = testsupport::allocations.load();
    scene.engine.step();
    allocations += testsupport::allocations.load() - before;
    ++frames;
  }
  state.counters["objects"] = scene.objects;
  state.counters["draw_calls"] = static_cast<double>(scene.engine.drawCalls().size());
  state.counters["allocs_per_frame"] = frames ? static_cast<double>(allocations) / frames : 0;
  if (moveAll) scene.lumen->juggler().remove(&scene.mover);
}

void BM_DisplayFrameStill(benchmark::State& state) { frame(state, false); }
void BM_DisplayFrameAllMoved(benchmark::State& state) { frame(state, true); }

BENCHMARK(BM_DisplayFrameStill)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_DisplayFrameAllMoved)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
