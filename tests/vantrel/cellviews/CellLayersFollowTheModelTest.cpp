// What lies on the cells, as the board view shows it on the headless engine
// with the demo pack, against the model's cell layers: on demo levels with
// coloured cells, mirrors, rune exits, ice, ink, platforms and puddles,
// before the first move and after each of a few moves.
#include <gtest/gtest.h>

#include <string>

#include "tests/vantrel/support/DemoBoardScene.h"
#include "vantrel/game/CellColor.h"
#include "vantrel/game/GameCell.h"
#include "vantrel/game/GameField.h"
#include "vantrel/game/GameStone.h"
#include "vantrel/graphics/FieldWrapper.h"
#include "vantrel/graphics/gfx/Cell.h"
#include "vantrel/graphics/gfx/CellViewBase.h"
#include "vantrel/graphics/layers/CellsLayer.h"
#include "vantrel/graphics/layers/IceLayer.h"
#include "vantrel/graphics/layers/InkLayer.h"
#include "vantrel/graphics/layers/PlatformsLayer.h"
#include "vantrel/graphics/layers/PuddleLayer.h"
#include "vantrel/graphics/pools/EffectAnimation.h"

namespace {

using namespace vantrel::game;
namespace gfx = vantrel::graphics::gfx;
namespace layers = vantrel::graphics::layers;

// Plays demo levels and, before the first move and after up to four moves, compares each usable
// model cell with the views that the layers hold at the same position. One helper does the
// comparison for a whole board and adds what it saw to a tally passed by reference, so the tally
// grows over the successive checks of one level. At the end the test reads from that tally the
// counter its level was chosen for. Without that last check, a level that lacked the kind would
// pass with nothing compared.
struct Shown {
  int colours = 0, mirrors = 0, runes = 0, ice = 0, ink = 0, platforms = 0, puddles = 0;
};

// Every cell of the board against its views; counts what was seen.
void expectViewsFollowTheModel(demoboard::Level& level, Shown& shown) {
  GameField& field = *level.get<GameField>();
  auto cells = level.get<layers::CellsLayer>();
  auto ice = level.get<layers::IceLayer>();
  auto ink = level.get<layers::InkLayer>();
  auto puddles = level.get<layers::PuddleLayer>();
  auto platforms = level.get<layers::PlatformsLayer>();
  for (int x = 0; x < field.width(); ++x)
    for (int y = 0; y < field.height(); ++y) {
      GameCell* cell = field.getCell(x, y);
      // Nothing is expected of the views at places that have no usable cell.
      if (!cell || cell->isNull) continue;
      SCOPED_TRACE("cell " + std::to_string(x) + "," + std::to_string(y));
      gfx::Cell* view = cells->getCell(x, y);
      // A fatal assertion returns only from this helper, so a missing view ends the check of this
      // board while the test body goes on to the next move.
      ASSERT_TRUE(view);
      const GameStonePtr& stone = cell->getStone();
      // Sand on the cell or any ice over it hides the colour. A coloured cell at ice level 1 must
      // have no clip, and the same cell at level 0 must have one; a coloured cell with no stone
      // shows its colour too.
      const bool colourShows = cell->cellColor && !(stone && stone->isSand()) && cell->iceLevel <= 0;
      EXPECT_EQ(view->colorClip() != nullptr, colourShows);
      if (colourShows) {
        EXPECT_EQ(view->colorClip()->id(), cell->cellColor->nameColor());
        ++shown.colours;
      }
      EXPECT_EQ(view->getMirror() != nullptr, cell->mirror);
      shown.mirrors += cell->mirror ? 1 : 0;
      EXPECT_EQ(view->runeEscapeVisible(), static_cast<bool>(cell->isRuneEscape));
      shown.runes += cell->isRuneEscape ? 1 : 0;

      // The cast gives null for a missing view and for a view of another type alike, so the check
      // below covers both presence and type.
      auto* iceView = dynamic_cast<gfx::CellViewBase*>(ice->getView(x, y));
      EXPECT_EQ(iceView != nullptr, cell->iceLevel > 0);
      if (iceView) {
        EXPECT_EQ(iceView->currentLevel(), cell->iceLevel);
        EXPECT_TRUE(iceView->skinObject());
        ++shown.ice;
      }
      auto* inkView = dynamic_cast<gfx::CellViewBase*>(ink->getView(x, y));
      EXPECT_EQ(inkView != nullptr, cell->hasInk());
      if (inkView) {
        EXPECT_EQ(inkView->getSkinName(), "Ink_back");
        ++shown.ink;
      }
      auto* puddle = dynamic_cast<gfx::CellViewBase*>(puddles->getView(x, y));
      EXPECT_EQ(puddle != nullptr, cell->puddleLevel > 0);
      if (puddle) {
        EXPECT_EQ(puddle->getSkinName(), "puddle_" + std::to_string(cell->puddleLevel));
        EXPECT_TRUE(puddle->skinObject()) << "the clip is in the demo pack";
        ++shown.puddles;
      }
      auto* platform = dynamic_cast<gfx::CellViewBase*>(platforms->getView(x, y));
      // The layer's own rule says where a platform is expected, not a single field of the cell.
      EXPECT_EQ(platform != nullptr, platforms->checkView(cell));
      if (platform) {
        EXPECT_TRUE(platform->skinObject());
        ++shown.platforms;
      }
    }
}

TEST(CellLayersFollowTheModel, BeforeAndAfterEachMoveEveryCellShowsWhatTheModelHoldsThere) {
  struct Case {
    int number;
    // A pointer to member names the counter that this level has to raise, so one loop can serve
    // all kinds.
    int Shown::*kind;
  };
  // Colours (18), mirrors (53), rune exits (33), ice (4), ink (45),
  // platforms (61), puddles (25, put down as play does).
  const Case cases[] = {{18, &Shown::colours}, {53, &Shown::mirrors}, {33, &Shown::runes}, {4, &Shown::ice},
                        {45, &Shown::ink},     {61, &Shown::platforms}, {25, &Shown::puddles}};
  for (const Case& c : cases) {
    SCOPED_TRACE("level " + std::to_string(c.number));
    demoboard::Level level(c.number, 1);
    level.settle();
    if (c.kind == &Shown::puddles) {
      // Puddles come in play; the puddle view action redraws the cells.
      auto wrapper = level.get<vantrel::graphics::FieldWrapper>();
      for (int x : {2, 3}) {
        GameCell* cell = level.get<GameField>()->getCell(x, 4);
        // Column 2 gets level 1 and column 3 level 2, so two different picture names are expected.
        cell->puddleLevel = x - 1;
        wrapper->updateCell(cell);
      }
    }
    // A fresh tally for each level, so that one level cannot make up for another that shows
    // nothing of its kind.
    Shown seen;
    expectViewsFollowTheModel(level, seen);
    for (int move = 0; move < 4 && level.move(); ++move) {
      SCOPED_TRACE("after move " + std::to_string(move + 1));
      expectViewsFollowTheModel(level, seen);
    }
    EXPECT_GT(seen.*c.kind, 0) << "the level shows its kind";
  }
}

}  // namespace
