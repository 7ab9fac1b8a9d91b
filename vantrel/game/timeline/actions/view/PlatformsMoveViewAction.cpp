#include "vantrel/game/timeline/actions/view/PlatformsMoveViewAction.h"

#include <algorithm>

#include <cmath>

#include "display/tween/Tween.h"
#include "display/tween/TweenTimeline.h"
#include "display/tween/TweenVars.h"
#include "display/tween/easing/Linear.h"
#include "vantrel/graphics/FieldItemsVisibilityController.h"
#include "vantrel/graphics/layers/ColumnLayer.h"
#include "vantrel/graphics/wrapperAnimators/CellAnimator.h"
#include "vantrel/game/FieldTable.h"
#include "vantrel/game/GameCell.h"
#include "vantrel/game/GameField.h"
#include "vantrel/game/core/controllers/platform/Platform.h"
#include "vantrel/game/data/Position.h"
#include "vantrel/game/stonesComponents/PlatformData.h"
#include "vantrel/game/timeline/ActionsFactory.h"
#include "vantrel/graphics/FieldWrapper.h"
#include "vantrel/graphics/layers/ClimbOutLayer.h"
#include "vantrel/graphics/layers/DropArrowLayer.h"
#include "vantrel/graphics/layers/MotionCellLayer.h"
#include "vantrel/graphics/layers/MotionLayer.h"
#include "vantrel/graphics/layers/RuneEscapeLayer.h"
#include "vantrel/graphics/layers/SpecialDropLayer.h"
#include "vantrel/graphics/layers/SwapblockLayer.h"
#include "vantrel/graphics/layers/TeleportsLayer.h"
#include "vantrel/graphics/layers/motion/MotionView.h"

namespace vantrel::game::timeline::actions::view {

namespace {
std::weak_ptr<foundation::Object> boardOf(ActionsFactory* factory) {
  if (!factory || !factory->fieldWrapper) return {};
  return factory->fieldWrapper->sharedFromThis<foundation::Object>();
}
}  // namespace

PlatformsMoveViewAction::PlatformsMoveViewAction(List moved) : _moved(std::move(moved)) {}
PlatformsMoveViewAction::~PlatformsMoveViewAction() = default;

PlatformsMoveViewAction::Route PlatformsMoveViewAction::getMoveList(std::size_t index, const Platform& platform) {
  Route route;
  const auto& previous = platform.previousPositions();
  if (index < previous.size()) route.push_back(previous[index]);
  for (const auto& step : platform.moveCandidates())
    if (index < step.size()) route.push_back(step[index]);
  return route;
}

float PlatformsMoveViewAction::calcDuration(const Platform& platform) {
  if (!platform.data()) return 0;
  double longest = 0;
  for (std::size_t i = 0; i < platform.union_().size(); ++i)
    longest = std::max(longest,
                       std::sqrt(graphics::wrapperAnimators::CellAnimator::getTempDistance(getMoveList(i, platform))));
  return static_cast<float>(longest * platform.data()->speedTime / 1000);
}

float PlatformsMoveViewAction::getDuration() const {
  float longest = 0;
  for (const auto& platform : _moved)
    if (platform) longest = std::max(longest, calcDuration(*platform));
  return longest;
}

std::vector<graphics::layers::BaseCellLayer*> PlatformsMoveViewAction::movedLayers(
    const stonesComponents::PlatformData& data) const {
  std::vector<graphics::layers::BaseCellLayer*> out;
  if (!factory || !factory->fieldWrapper) return out;
  std::vector<const void*> stay;
  if (!data.moveDrop) stay.insert(stay.end(), {factory->specialDropLayer, factory->dropArrowLayer});
  if (!data.moveTeleport && factory->teleportsLayer)
    stay.insert(stay.end(), {factory->teleportsLayer->bottomLayer(), factory->teleportsLayer->topLayer()});
  if (!data.moveRuneOut) stay.push_back(factory->runeEscapeLayer);
  if (!data.moveColumn) stay.push_back(factory->columnLayer);
  if (!data.moveClimbEnd) stay.push_back(factory->climbOutLayer);
  for (graphics::layers::BaseCellLayer* layer : factory->fieldWrapper->cellLayers()) {
    const void* self = layer;
    if (std::find(stay.begin(), stay.end(), self) == stay.end()) out.push_back(layer);
  }
  return out;
}

void PlatformsMoveViewAction::moveCellItems() {
  if (!factory || !factory->fieldTable) return;
  // Special drops, drop arrows, exits and teleports.
  graphics::layers::SpecialDropLayer* special = factory->specialDropLayer;
  graphics::layers::DropArrowLayer* arrows = factory->dropArrowLayer;
  graphics::layers::ClimbOutLayer* climbOut = factory->climbOutLayer;
  graphics::layers::TeleportsLayer* teleports = factory->teleportsLayer;
  graphics::layers::RuneEscapeLayer* runes = factory->runeEscapeLayer;
  if (special) special->duplicateCells();
  if (arrows) arrows->duplicateCells();
  if (climbOut) climbOut->duplicateCells();
  if (teleports) teleports->duplicateCells();
  std::vector<GameCell*> runeRedraws;
  for (const auto& platform : _moved) {
    if (!platform || !platform->data()) continue;
    const stonesComponents::PlatformData& data = *platform->data();
    const auto& cells = platform->union_();
    const auto& previous = platform->previousPositions();
    for (std::size_t k = 0; k < cells.size() && k < previous.size(); ++k) {
      GameCell* cell1 = cells[k];
      GameCell* cell2 = factory->fieldTable->getCell(previous[k]->x, previous[k]->y);
      if (!cell1 || !cell2 || cell1 == cell2) continue;
      if (!data.moveDrop) {
        if (special) special->swap(cell1, cell2);
        if (arrows) arrows->swap(cell1, cell2);
      }
      if (!data.moveRuneOut && runes) {
        runes->updateCellView(previous[k]->x, previous[k]->y, cell1->isRuneEscape, cell1->getDirection());
        runeRedraws.push_back(cell2);
      }
      if (!data.moveTeleport && teleports) teleports->swap(cell1, cell2);
      if (!data.moveClimbEnd && climbOut) climbOut->swap(cell1, cell2);
    }
  }
  for (GameCell* cell : runeRedraws) runes->updateCellGraphics(cell);
  if (special) special->updateTable();
  if (arrows) arrows->updateTable();
  if (teleports) teleports->updateTable();
  if (climbOut) climbOut->updateTable();
}

void PlatformsMoveViewAction::execute() {
  if (!factory || _moved.empty()) return;
  auto self = sharedFromThis<PlatformsMoveViewAction>();
  moveCellItems();
  graphics::layers::SwapblockLayer* swapblocks = factory->swapblockLayer;
  graphics::layers::SwapblockLayer::MovedCells cells;
  for (const auto& platform : _moved)
    if (platform)
      for (GameCell* cell : platform->union_()) cells.push_back(cell);
  if (swapblocks) swapblocks->hideMovedCorners(cells);
  auto timeline = tween::TweenTimeline::create();
  _timeLine = timeline;
  _board = boardOf(factory);
  _onBoard = factory->fieldWrapper != nullptr;
  // The glow outlines the board as it stands: off while cells slide.
  if (factory->fieldWrapper) {
    _glowed = factory->fieldWrapper->glowShowed();
    factory->fieldWrapper->hideGlow();
  }
  for (const auto& platform : _moved) {
    if (!platform || !platform->data()) continue;
    const std::vector<graphics::layers::BaseCellLayer*> layers = movedLayers(*platform->data());
    const double speed = platform->data()->speedTime / 1000.0;
    const auto& union_ = platform->union_();
    for (std::size_t i = 0; i < union_.size(); ++i) {
      if (!union_[i]) continue;
      auto animator = std::make_shared<graphics::wrapperAnimators::CellAnimator>(
          union_[i], getMoveList(i, *platform), platform->inTheta, factory->cellsLayer, factory->stonesLayer, layers,
          factory->visibilityController);
      animator->holdStoneView();
      _animators.push_back(animator);
      auto vars = std::make_shared<tween::TweenVars>();
      vars->prop("progress", 1).ease(tween::easing::Linear::easeNone);
      timeline->insert(
          tween::Tween::to(animator, static_cast<float>(std::sqrt(animator->getDistance()) * speed), vars), 0);
    }
  }
  timeline->eventCallback("onComplete", foundation::Callback<void()>::lambda([self] { self->completeTimeLine(); }));
  timeline->play();
  if (factory->fieldWrapper) factory->fieldWrapper->syncBlockersTables();
}

void PlatformsMoveViewAction::completeTimeLine() {
  const bool live = !boardGone();
  for (const auto& animator : _animators)
    if (live) animator->onComplete();
  _animators.clear();
  if (!factory || !live) return;
  if (factory->swapblockLayer) factory->swapblockLayer->updateCells();
  if (factory->specialDropLayer) factory->specialDropLayer->updateTable();
  if (factory->fieldWrapper) factory->fieldWrapper->udateFieldView();
  if (factory->visibilityController) factory->visibilityController->globalValidate();
  if (_glowed && factory->fieldWrapper) factory->fieldWrapper->showGlow();
}

}  // namespace vantrel::game::timeline::actions::view
