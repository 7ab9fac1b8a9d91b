#include "apps/m3/BoardScene.h"

#include <algorithm>

#include "apps/m3/HeadlessGame.h"
#include "display/display/Sprite.h"
#include "foundation/geom/Rectangle.h"
#include "inject/Injector.h"
#include "vantrel/game/GameCell.h"
#include "vantrel/game/GameField.h"
#include "vantrel/game/GameStone.h"
#include "vantrel/game/selector/Area.h"
#include "vantrel/graphics/FieldWrapper.h"
#include "vantrel/graphics/states/PlayState.h"
#include "vantrel/graphics/StoneWrapper.h"
#include "vantrel/graphics/gfx/BaseStoneGfx.h"
#include "vantrel/graphics/layers/BackgroundLayer.h"
#include "vantrel/graphics/layers/ClipMaskLayer.h"
#include "vantrel/graphics/layers/HintsLayer.h"
#include "vantrel/graphics/layers/MaskLayer.h"
#include "vantrel/graphics/layers/EffectsLayer.h"
#include "vantrel/graphics/layers/StoneLayer.h"
#include "vantrel/app/ApplicationLayers.h"
#include "vantrel/ui/field/interfaces/IGameFieldUI.h"
#include "vantrel/ui/field/interfaces/IOpponentPanels.h"

namespace m3 {

using vantrel::graphics::layers::StoneLayer;

struct BoardScene::Side : vantrel::ui::field::interfaces::IGameFieldUI,
                          vantrel::ui::field::interfaces::IHeroContainer {
  explicit Side(lumen::display::Sprite* hand) : hand(hand) {}
  vantrel::ui::field::interfaces::IMovesPanel* movesPanel() const override { return nullptr; }
  vantrel::ui::field::interfaces::IHeroContainer* heroContainer() const override {
    return const_cast<Side*>(this);
  }
  lumen::display::DisplayObject* stonesContainer() const override { return hand; }
  lumen::display::Sprite* hand;
};

BoardScene::BoardScene(HeadlessGame& game, lumen::display::DisplayObjectContainer& parent, float x, float y)
    : _game(game) {
  _stones = game.injector->getInstance<StoneLayer>();
  _board = game.injector->getInstance<vantrel::graphics::FieldWrapper>();
  _board->initialize();
  // Play runs from here, as in a level: the flare timer with it.
  _board->start();
  _originX = x;
  _originY = y;
  _clip = std::make_shared<lumen::display::Sprite>();
  _clip->addChild(_board);
  parent.addChild(_clip);
  _parent = &parent;
  // The flights to and from the board's surroundings draw above it.
  if (auto* application = vantrel::app::M3ApplicationLayers::getInstance())
    if (application->accrualEffectsLayer) parent.addChild(application->accrualEffectsLayer);
  _hand = std::make_shared<lumen::display::Sprite>();
  parent.addChild(_hand);
  _side = std::make_unique<Side>(_hand.get());
  _effects = game.injector->getInstance<vantrel::graphics::layers::EffectsLayer>();
  if (_effects) _effects->gameFieldUi(_side.get());
  if (const auto& area = game.field->activeArea()) {
    _sectionX = area->posX();
    _sectionY = area->posY();
  }
  _board->x(_originX);
  _board->y(_originY);
  const auto& shown = game.field->activeArea();
  const int shownColumns = shown ? shown->width() : game.field->width();
  _hand->x(_originX + static_cast<float>(shownColumns * CELL + FRAME_ROOM / 2));
  _hand->y(_originY - static_cast<float>(FRAME_ROOM / 2));
  _glide = CAMERA_MOVE_TIME;
  place(-static_cast<float>(_sectionX * CELL), -static_cast<float>(_sectionY * CELL));
  clipToSection();
  // initialize() drew every cell as it stands now.
  const vantrel::game::GameField& field = *_game.field;
  _drawn.reserve(static_cast<std::size_t>(field.width() * field.height()));
  for (int y = 0; y < field.height(); ++y)
    for (int x = 0; x < field.width(); ++x) {
      const vantrel::game::GameCell* cell = field.getCell(x, y);
      _drawn.push_back(cell ? CellLook::of(*cell) : CellLook{});
    }
  sync();
  // As the level state's start does: the board's flowers open their petals
  // once their views stand.
  _board->updateClipArea(false);
}

void BoardScene::enterPlay() {
  // Past the build the flag only keeps the views' hints off; the model
  // took the seed when the board was built.
  _game.field->replay = false;
  _board->setState(vantrel::graphics::states::PlayState::NAME);
  // The game's start asked for the hints while the board was still a replay.
  auto hints = _game.injector->getInstance<vantrel::graphics::layers::HintsLayer>();
  if (hints && hints->timerRunning) hints->startTimer(hints->timerDelay);
}

BoardScene::~BoardScene() {
  if (_effects) {
    // A blocker still in the hand goes back before the hand does.
    _effects->removeIdleForBonusSpawn();
    _effects->gameFieldUi(nullptr);
  }
  _hand->removeFromParent(false);
  if (auto* application = vantrel::app::M3ApplicationLayers::getInstance())
    if (application->accrualEffectsLayer && application->accrualEffectsLayer->parent() == _parent)
      application->accrualEffectsLayer->removeFromParent(false);
  // Taken down as the level ends: the stone views give their armatures back
  // to the pools before the board's display tree goes.
  _board->stop();
  _board->removeFromParent(false);
  _board->dispose();
  _clip->removeFromParent(false);
}

void BoardScene::clipToSection() {
  const vantrel::game::GameField& field = *_game.field;
  const auto& area = field.activeArea();
  const int columns = area ? area->width() : field.width(), rows = area ? area->height() : field.height();
  // Cut where the board goes on beyond the section; keep the frame's room
  // where it ends there.
  const float left = _sectionX <= 0 ? FRAME_ROOM : 0, top = _sectionY <= 0 ? FRAME_ROOM : 0;
  const float right = _sectionX + columns >= field.width() ? FRAME_ROOM : 0;
  const float bottom = _sectionY + rows >= field.height() ? FRAME_ROOM : 0;
  _clip->clipRect(foundation::geom::Rectangle(_originX - left, _originY - top,
                                              static_cast<float>(columns * CELL) + left + right,
                                              static_cast<float>(rows * CELL) + top + bottom));
}

void BoardScene::place(float x, float y) {
  _layerX = x;
  _layerY = y;
  // The board view moves the layers that follow the camera (the background,
  // the masks, the clip and the scores stay) and tells the clipping which
  // cells now show.
  _board->onMoveFieldNextStepStarring(foundation::geom::Point(x, y));
  _board->fieldAnimationX(x);
  _board->fieldAnimationY(y);
}

void BoardScene::followCamera(float elapsed) {
  const auto& area = _game.field->activeArea();
  if (area && (area->posX() != _sectionX || area->posY() != _sectionY)) {
    _sectionX = area->posX();
    _sectionY = area->posY();
    _fromX = _layerX;
    _fromY = _layerY;
    _glide = 0;
    clipToSection();
    // The cell backs, the masks and the frame follow the new section.
    _board->udateFieldView();
  }
  const float toX = -static_cast<float>(_sectionX * CELL), toY = -static_cast<float>(_sectionY * CELL);
  if (_glide >= CAMERA_MOVE_TIME) {
    if (_layerX != toX || _layerY != toY) place(toX, toY);
    return;
  }
  _glide = std::min(CAMERA_MOVE_TIME, _glide + elapsed);
  const float t = _glide / CAMERA_MOVE_TIME;
  place(_fromX + (toX - _fromX) * t, _fromY + (toY - _fromY) * t);
}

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
  if (_effects && !_effects->currentAnimations().empty()) return true;
  for (const auto& [stone, view] : _stones->wrappers())
    if (view && view->currentAnimator()) return true;
  return false;
}

void BoardScene::sync(float elapsed) {
  followCamera(elapsed);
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
