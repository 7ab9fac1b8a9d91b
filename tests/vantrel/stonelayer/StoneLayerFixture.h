/*
 * Prepares the pools and builds the layer that the stone layer tests share. SetUp fills the
 * armature pool first, board() then makes a field table from text rows and wires a new layer to
 * it, and TearDown lets both go. A test calls board() before stone() or the layer, since both are
 * null until then. The log helpers work as a pair: logMark() gives the starting index from which
 * logged() counts.
 */
#pragma once
// A stone layer over a board drawn as text, with the kit's "gem" armature
// standing for every stone id the tests use.
#include <memory>
#include <string>

#include "foundation/MemoryLog.h"
#include "vantrel/game/FieldTable.h"
#include "vantrel/game/GameStone.h"
#include "vantrel/graphics/StoneAssets.h"
#include "vantrel/graphics/StoneWrapper.h"
#include "vantrel/graphics/layers/StoneLayer.h"
#include "vantrel/graphics/pools/ArmaturePool.h"
#include "vantrel/graphics/pools/PoolConfigItem.h"
#include "vantrel/graphics/wrapperAnimators/FallAnimator.h"
#include "vantrel/support/BoardFixture.h"
#include "vantrel/support/GraphicsFixture.h"

namespace stonelayertest {

struct TestLayer : vantrel::graphics::layers::StoneLayer {
  void wire(vantrel::game::FieldTable* table, vantrel::graphics::StoneAssets* assets) {
    // Both pointers are set before initialise() runs. They are plain pointers, so the fixture has
    // to keep the table and the assets alive as long as the layer.
    _fieldTable = table;
    _stoneAssets = assets;
    initialise();
  }
};

class StoneLayerTest : public graphicstest::GraphicsTest {
 protected:
  void SetUp() override {
    GraphicsTest::SetUp();
    vantrel::graphics::wrapperAnimators::FallAnimator::resetPool();
    readyKit();
    auto config = std::make_shared<vantrel::graphics::pools::PoolConfig>();
    std::string text = "{";
    // The size check leaves out the comma before the first entry, while the text is still only the
    // opening brace.
    for (const char* id : {"red", "blue", "green", "red_effect_vertical", "chest", "empty", "mark", "effectMagicIdle"})
      text += std::string(text.size() > 1 ? "," : "") + "\"" + id +
              R"(": {"type": "fast", "armature": "gem", "animations": ["idle"], "count": 2})";
    assets.appendConfig(*config, text + "}");
    vantrel::graphics::pools::ArmaturePool::init(config);
    vantrel::graphics::pools::ArmaturePool::warmUpNext(100);
  }
  void TearDown() override {
    // The layer goes before the table, because it holds only a plain pointer to it.
    layer.reset();
    table.reset();
    vantrel::graphics::wrapperAnimators::FallAnimator::resetPool();
    GraphicsTest::TearDown();
  }
  void board(std::initializer_list<std::string> rows) {
    table = fixture::board(rows);
    layer = std::make_shared<TestLayer>();
    layer->wire(table.get(), &assets);
  }
  const std::shared_ptr<vantrel::game::GameStone>& stone(int x, int y) const { return table->getStone(x, y); }
  static int logged(std::size_t from, const std::string& text) {
    const auto& lines = foundation::MemoryLog::instance().lines();
    int n = 0;
    for (std::size_t i = from; i < lines.size(); ++i) n += lines[i].find(text) != std::string::npos;
    return n;
  }
  static std::size_t logMark() { return foundation::MemoryLog::instance().lines().size(); }

  vantrel::graphics::StoneAssets assets;
  std::shared_ptr<vantrel::game::FieldTable> table;
  std::shared_ptr<TestLayer> layer;
};

}  // namespace stonelayertest
