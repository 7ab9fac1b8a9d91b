#include "vantrel/game/timeline/actions/view/SwapblockMoveViewAction.h"

#include <algorithm>

#include "vantrel/game/core/controllers/swapblock/Swapblock.h"
#include "display/game/Delayed.h"
#include "display/tween/Tween.h"
#include "display/tween/TweenVars.h"
#include "vantrel/game/GameCell.h"
#include "vantrel/game/stonesComponents/SwapblockData.h"
#include "vantrel/game/timeline/ActionsFactory.h"
#include "vantrel/graphics/layers/SwapblockLayer.h"
#include "vantrel/graphics/layers/SwapblockView.h"

namespace vantrel::game::timeline::actions::view {

SwapblockMoveViewAction::SwapblockMoveViewAction(List moved) : _moved(std::move(moved)) {}
SwapblockMoveViewAction::~SwapblockMoveViewAction() = default;

float SwapblockMoveViewAction::getDuration() const {
  float longest = 0;
  for (const auto& block : _moved) {
    if (!block || !block->getData()) continue;
    const auto steps = static_cast<float>(std::max(block->steps, 1));
    longest = std::max(longest, steps * static_cast<float>(block->getData()->speedTime) / 1000.0f);
  }
  return longest;
}

void SwapblockMoveViewAction::execute() {
  graphics::layers::SwapblockLayer* layer = factory ? factory->swapblockLayer : nullptr;
  if (!layer) return;
  graphics::layers::SwapblockLayer::MovedCells cells;
  for (const auto& block : _moved)
    if (graphics::layers::SwapblockView* view = block ? layer->getSwapblockView(block.get()) : nullptr)
      if (view->cell) cells.push_back(view->cell);
  layer->hideMovedCorners(cells);
  const float duration = getDuration();
  for (const auto& block : _moved) {
    graphics::layers::SwapblockView* view = block ? layer->getSwapblockView(block.get()) : nullptr;
    if (!view || !block->currentCell) continue;
    auto vars = std::make_shared<tween::TweenVars>();
    vars->prop("x", static_cast<float>(block->currentCell->posX() * 64 + 32))
        .prop("y", static_cast<float>(block->currentCell->posY() * 64 + 32));
    tween::Tween::to(view->sharedFromThis<graphics::layers::SwapblockView>(), duration, vars);
  }
  // The level may end first: the layer is only reached while it lives.
  std::weak_ptr<graphics::layers::SwapblockLayer> done = layer->sharedFromThis<graphics::layers::SwapblockLayer>();
  Delayed::call0(duration, Delayed::Callback0::lambda([done] {
                   if (auto live = done.lock()) live->updateCells();
                 }));
}

}  // namespace vantrel::game::timeline::actions::view
