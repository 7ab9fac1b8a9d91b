/*
 * Sets up a board, a view factory and a layer for the drop tests, and offers helpers to plant drop
 * sources and read back what was drawn. A test calls board() first, then source() for each cell of
 * interest, then drawAll(), and inspects the views through viewAt() and playing(). The layer works
 * on plain pointers to the table, the factory and the visibility controller, all owned by the
 * fixture, so those must stay alive until the layer is disposed. Comparing idleCounts() before and
 * after shows whether views returned their pooled holders.
 */
#pragma once
// The special drop and drop arrow layers over a board drawn as text, with the
// demo pack's art.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "animation/core/BaseAnimation.h"
#include "animation/core/BaseArmature.h"
#include "pollek/graphics/specialDrop/PollekSpecialDropArrowFactory.h"
#include "vantrel/game/CellDropArrowType.h"
#include "vantrel/game/Direction.h"
#include "vantrel/game/FieldTable.h"
#include "vantrel/game/GameCell.h"
#include "vantrel/game/GameStone.h"
#include "vantrel/game/stonesComponents/DropData.h"
#include "vantrel/graphics/FieldItemsVisibilityController.h"
#include "vantrel/graphics/layers/SpecialDropLayer.h"
#include "vantrel/graphics/pools/ArmaturePool.h"
#include "vantrel/graphics/pools/ArmaturePoolObject.h"
#include "vantrel/graphics/pools/EffectsPool.h"
#include "vantrel/graphics/specialDrop/PolySpecialDropArrowView.h"
#include "vantrel/graphics/specialDrop/SpecialDropArrowFactory.h"
#include "vantrel/support/BoardFixture.h"
#include "vantrel/support/DemoArtFixture.h"

namespace droptest {

using vantrel::game::CellDropArrowType;
using vantrel::game::Direction;
using vantrel::game::GameCell;
using vantrel::game::GameStone;
using vantrel::game::StoneEffect;
using vantrel::game::StoneType;
using vantrel::graphics::layers::SpecialDropLayer;
using vantrel::graphics::pools::ArmaturePool;
using vantrel::graphics::specialDrop::PolySpecialDropArrowView;
using vantrel::graphics::specialDrop::SpecialDropArrowView;
using StoneList = SpecialDropArrowView::StoneList;

// A level of 0 means the level is not set at all and the stone keeps what its constructor gave it.
// The position is a fixed (0, 0), so tests that care where a stone lies build their own.
inline std::shared_ptr<GameStone> stone(const StoneType* type, const StoneEffect* effect = nullptr, bool mark = false,
                                        int level = 0) {
  auto made = std::make_shared<GameStone>(type, 0, 0, effect);
  made->mark = mark;
  if (level) made->setLevel(level);
  return made;
}

// The idle count of every pool id the views take from.
inline std::vector<std::size_t> idleCounts() {
  // The ids are read in a fixed order, so two results can be compared as whole vectors: a holder
  // missing from one pool cannot be hidden by an extra one in another.
  std::vector<std::size_t> out;
  for (const char* id : {PolySpecialDropArrowView::POOL_ID_SQUARE_BODY, PolySpecialDropArrowView::POOL_ID_SEMICIRCLE_BODY,
                         PolySpecialDropArrowView::POOL_ID_ARROW_BIG, PolySpecialDropArrowView::POOL_ID_ARROW_SMALL,
                         PolySpecialDropArrowView::POOL_ID_STONES})
    out.push_back(ArmaturePool::getConcretePool(id).size());
  return out;
}

// The last animation an armature holder was told to play.
inline std::string playing(const SpecialDropArrowView::HolderPtr& holder) {
  // An absent holder, armature or animation gives an empty name, so a failed expectation shows up
  // as a text mismatch and not as a crash.
  if (!holder || !holder->armature() || !holder->armature()->animation()) return "";
  return holder->armature()->animation()->lastAnimationName();
}

class DropLayersTest : public graphicstest::DemoArtTest {
 protected:
  // The layer goes before the table because it still points into it while disposing. A test that
  // already disposed its layer gets here too, so dispose() has to bear a second call. The base
  // class is torn down last, after the views drawn with its art are gone.
  void TearDown() override {
    if (layer) layer->dispose();
    layer.reset();
    table.reset();
    DemoArtTest::TearDown();
  }
  // The board and a special drop layer over it, drawing with the title's
  // factory (poly views) or the engine's.
  void board(std::initializer_list<std::string> rows, bool title = true) {
    // Assigning here releases the previous board, so a test that calls this more than once
    // disposes the old layer first.
    table = fixture::board(rows);
    if (title)
      viewFactory = std::make_shared<pollek::graphics::specialDrop::PollekSpecialDropArrowFactory>();
    else
      viewFactory = std::make_shared<vantrel::graphics::specialDrop::SpecialDropArrowFactory>();
    layer = std::make_shared<SpecialDropLayer>();
    // The pointers must be in place before initialize() and initializeCells(), which run on this
    // wiring.
    layer->_table = table.get();
    layer->_specialDropArrowFactory = viewFactory.get();
    layer->_visibilityController = &visibility;
    layer->initialize();
    layer->initializeCells();
  }
  // A drop source: its arrow, fall direction and stones.
  GameCell* source(int x, int y, const CellDropArrowType* arrow, const Direction* fall, StoneList stones) {
    GameCell* cell = table->getCell(x, y);
    cell->setDirection(fall);
    cell->dropData = std::make_shared<vantrel::game::stonesComponents::DropData>(
        arrow, stones.empty() ? nullptr : std::make_shared<StoneList>(std::move(stones)));
    return cell;
  }
  // Every cell drawn, as the board view does.
  void drawAll() {
    // Cells are visited row by row from the top, left to right, which fixes the order in which
    // sources around a shared cell are met. Null entries are skipped.
    for (int y = 0; y < table->height(); ++y)
      for (int x = 0; x < table->width(); ++x)
        if (GameCell* cell = table->getCell(x, y)) layer->updateCellGraphics(cell);
  }
  // Gives null both when no view is registered for the cell and when the view is not a poly one,
  // as may be the case with the engine's factory.
  PolySpecialDropArrowView* viewAt(int x, int y) { return dynamic_cast<PolySpecialDropArrowView*>(layer->getView(x, y)); }

  std::shared_ptr<vantrel::game::FieldTable> table;
  std::shared_ptr<vantrel::graphics::specialDrop::SpecialDropArrowFactory> viewFactory;
  vantrel::graphics::FieldItemsVisibilityController visibility;
  std::shared_ptr<SpecialDropLayer> layer;
};

}  // namespace droptest
