// Text on the recording back-end. Layout: a 300-character paragraph of
// random words (256 paragraphs from a seeded generator, one per iteration in
// turn) wrapped into a 320-unit field of the demo bitmap font, laid out and
// its mesh filled; heap allocations counted once warm. Batch: 64 text fields
// of one font between 64 quads in a batching container; draw calls of the
// frame (the text fields merge into one).
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
#endif
#include <benchmark/benchmark.h>

#include <fstream>
#include <iterator>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "display/core/Lumen.h"
#include "display/display/Quad.h"
#include "display/display/Sprite.h"
#include "display/text/BitmapFont.h"
#include "display/text/TextField.h"
#include "display/textures/LumenTexture.h"
#include "display/textures/NativeTextureWrapper.h"
#include "display/textures/SubTexture.h"
#include "host/engine/DrawCall.h"
#include "host/engine/Mesh.h"
#include "host/engine/Texture.h"
#include "host/headless/HeadlessEngine.h"
#include "tests/support/CountingAllocator.h"

namespace {

using lumen::text::TextField;

// Binary mode keeps the PNG bytes unchanged. A file that can't be opened gives an empty string,
// not an error.
std::string readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

struct TextScene {
  host::headless::HeadlessEngine engine;
  std::shared_ptr<lumen::display::Sprite> root = std::make_shared<lumen::display::Sprite>();
  std::shared_ptr<lumen::core::Lumen> lumen = std::make_shared<lumen::core::Lumen>(root);
  TextScene() {
    const std::string dir = std::string(M3_BENCH_CONTENT_DIR) + "/fonts/";
    const std::string png = readFile(dir + "demo_bold.png");
    // The span only views the bytes of png, which therefore has to stay alive during the call.
    auto native = host::engine::Texture::fromPng(
        std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(png.data()), png.size()));
    auto texture = lumen::textures::LumenTexture::fromBitmapData(
        lumen::textures::NativeTextureWrapper::getTextureWrapper(native));
    // The name given here is the one the text fields ask for, so the scene has to be built before
    // any field that uses it.
    TextField::registerBitmapFont(std::make_shared<lumen::text::BitmapFont>(texture, readFile(dir + "demo_bold.xml")),
                                  "bold");
  }
  ~TextScene() { lumen->dispose(); }
};

// Every paragraph has exactly the given length: the last word is cut when the limit is reached,
// and a space may be the final character. The fixed seed gives the same texts in each run.
std::vector<std::string> paragraphs(int count, std::size_t length) {
  std::mt19937 random(20261227);
  std::uniform_int_distribution<int> letter('a', 'z'), word(2, 9);
  std::vector<std::string> out;
  for (int i = 0; i < count; ++i) {
    std::string p;
    while (p.size() < length) {
      for (int k = word(random); k > 0 && p.size() < length; --k) p += static_cast<char>(letter(random));
      if (p.size() < length) p += ' ';
    }
    out.push_back(std::move(p));
  }
  return out;
}

void BM_TextWrappedParagraphLayout(benchmark::State& state) {
  TextScene scene;
  const auto texts = paragraphs(256, 300);
  auto field = std::make_shared<TextField>(320, 2000, "", "bold", 24, 0xffffff);
  scene.root->addChild(field);
  field->hAlign("left");
  field->vAlign("top");
  for (const auto& t : texts) {  // warm: every scratch list has its size
    field->text(t);
    field->forceRedraw();
  }
  long allocations = 0, layouts = 0;
  std::size_t i = 0;
  for (auto _ : state) {
    // Setting the text is timed, but it stands before the allocation count is read, so
    // allocs_per_layout covers the forced redraw alone.
    field->text(texts[i++ % texts.size()]);
    const long before = testsupport::allocations.load();
    field->forceRedraw();
    allocations += testsupport::allocations.load() - before;
    ++layouts;
  }
  // This is the count for the last paragraph laid out, so it can vary with the number of
  // iterations.
  state.counters["vertices"] = static_cast<double>(field->mesh().vertexCount());
  state.counters["allocs_per_layout"] = layouts ? static_cast<double>(allocations) / layouts : 0;
}

void BM_TextBatchOf64Fields(benchmark::State& state) {
  TextScene scene;
  auto box = std::make_shared<lumen::display::Sprite>();
  scene.root->addChild(box);
  box->enableTextBatch(true);
  const auto texts = paragraphs(64, 12);
  // Quads and fields alternate as children, so drawing strictly in child order would switch
  // between the two kinds 127 times. Rows are 22 units apart and 20 high, which keeps neighbours
  // from overlapping.
  for (int i = 0; i < 64; ++i) {
    auto quad = std::make_shared<lumen::display::Quad>(30.f, 20.f, 0x224466u);
    quad->y(static_cast<float>(i * 22));
    box->addChild(quad);
    auto field = std::make_shared<TextField>(200, 20, texts[static_cast<std::size_t>(i)], "bold", 16, 0xffffff);
    field->y(static_cast<float>(i * 22));
    box->addChild(field);
  }
  scene.engine.steps(3);
  std::size_t textCalls = 0;
  for (auto _ : state) {
    scene.engine.step();
    // Reset in each frame, so the counter reports the last frame and not a sum over the run.
    textCalls = 0;
    // Tells the calls apart by size: the 64 quads merged into one call have 256 vertices, and any
    // other call counts as text. The number has to follow the quad count, and a text mesh of
    // exactly 256 vertices would be missed.
    for (const auto& d : scene.engine.drawCalls())
      if (d.vertexCount != 64 * 4) ++textCalls;
  }
  state.counters["draw_calls"] = static_cast<double>(scene.engine.drawCalls().size());
  state.counters["text_draw_calls"] = static_cast<double>(textCalls);
}

BENCHMARK(BM_TextWrappedParagraphLayout)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_TextBatchOf64Fields)->Unit(benchmark::kMicrosecond)->Repetitions(3)->ReportAggregatesOnly(true);

}  // namespace
