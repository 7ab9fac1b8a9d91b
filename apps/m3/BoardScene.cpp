#include "apps/m3/BoardScene.h"

#include "apps/m3/HeadlessGame.h"
#include "display/display/Sprite.h"
#include "inject/Injector.h"
#include "vantrel/game/GameCell.h"
#include "vantrel/game/GameField.h"
#include "vantrel/game/GameStone.h"
#include "vantrel/game/StoneType.h"
#include "vantrel/graphics/FieldWrapper.h"
#include "vantrel/graphics/StoneWrapper.h"
#include "vantrel/graphics/layers/StoneLayer.h"

namespace m3 {

using vantrel::graphics::layers::StoneLayer;

BoardScene::BoardScene(HeadlessGame& game, lumen::display::DisplayObjectContainer& parent, float x, float y)
    : _game(game) {
  _stones = game.injector->getInstance<StoneLayer>();
  _board = game.injector->getInstance<vantrel::graphics::FieldWrapper>();
  _board->initialize();
  _board->x(x);
  _board->y(y);
  parent.addChild(_board);
  // initialize() drew every cell as it stands now.
  const vantrel::game::GameField& field = *_game.field;
  _drawn.reserve(static_cast<std::size_t>(field.width() * field.height()));
  for (int y = 0; y < field.height(); ++y)
    for (int x = 0; x < field.width(); ++x) {
      const vantrel::game::GameCell* cell = field.getCell(x, y);
      _drawn.push_back(cell ? CellLook::of(*cell) : CellLook{});
    }
  sync();
}

BoardScene::~BoardScene() { _board->removeFromParent(false); }

BoardScene::CellLook BoardScene::CellLook::of(const vantrel::game::GameCell& cell) {
  const vantrel::game::GameStonePtr& stone = cell.getStone();
  return {cell.iceLevel, cell.puddleLevel, cell.inkLevel, cell.cellColor, cell.isNull, stone && stone->isSand()};
}

void BoardScene::redrawChangedCells() {
  const vantrel::game::GameField& field = *_game.field;
  for (int y = 0; y < field.height(); ++y)
    for (int x = 0; x < field.width(); ++x) {
      vantrel::game::GameCell* cell = field.getCell(x, y);
      if (!cell) continue;
      CellLook& drawn = _drawn[static_cast<std::size_t>(y * field.width() + x)];
      const CellLook now = CellLook::of(*cell);
      if (now == drawn) continue;
      drawn = now;
      _board->updateCell(cell);
    }
}

bool BoardScene::animating() const {
  for (const auto& [stone, view] : _stones->wrappers())
    if (view && view->currentAnimator()) return true;
  return false;
}

void BoardScene::sync() {
  redrawChangedCells();
  const vantrel::game::GameField& field = *_game.field;
  _onBoard.clear();
  for (int y = 0; y < field.height(); ++y)
    for (int x = 0; x < field.width(); ++x) {
      const vantrel::game::GameStonePtr& stone = field.getStone(x, y);
      if (!stone) continue;
      _onBoard.insert(stone.get());
      vantrel::graphics::StoneWrapper* view = _stones->getStoneWrapper(stone.get());
      if (!view) {
        _stones->addStone(stone);
        continue;
      }
      if (!view->currentAnimator()) {
        view->x(static_cast<float>(x * CELL + CELL / 2));
        view->y(static_cast<float>(y * CELL + CELL / 2));
        view->setVisibleEx(true);
      }
      view->update();
    }
  _gone.clear();
  for (const auto& [stone, view] : _stones->wrappers())
    if (!_onBoard.count(stone)) _gone.push_back(stone);
  for (const vantrel::game::GameStone* stone : _gone) _stones->removeWrapper(stone, true);
}

}  // namespace m3
