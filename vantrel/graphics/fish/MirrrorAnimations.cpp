/*
 * Schedules one wave of mirror clips over the cells under the selected stones. initialize makes
 * the selector and delays showAnimation, which collects and shuffles the stones, plays the first
 * cell found and uses the length of its clip to space out the rest through delayed playMirror
 * calls.
 */
#include "vantrel/graphics/fish/MirrrorAnimations.h"

#include "display/game/Delayed.h"
#include "foundation/misc/ArrayUtils.h"
#include "inject/reflection/ClassBuilder.h"
#include "vantrel/game/GameField.h"
#include "vantrel/game/GameStone.h"
#include "vantrel/game/selector/MIRROR_STONES.h"
#include "vantrel/game/selector/SelectType.h"
#include "vantrel/graphics/gfx/Cell.h"
#include "vantrel/graphics/layers/CellsLayer.h"

namespace vantrel::graphics::fish {

namespace {
using PlayCall = foundation::Callback<void(std::weak_ptr<gfx::Cell>)>;
}

MirrrorAnimations::MirrrorAnimations() = default;
MirrrorAnimations::~MirrrorAnimations() {
  // Delayed calls are matched by object and method, so these callbacks must name the same pair as
  // the scheduled ones. A call left pending would reach a destroyed object.
  game::Delayed::killCallsTo(game::Delayed::Callback0(this, &MirrrorAnimations::showAnimation));
  game::Delayed::killCallsTo1(PlayCall(this, &MirrrorAnimations::playMirror));
}

void MirrrorAnimations::initialize() {
  _selector = getSelector();
  game::Delayed::call0(DELAY_SEC, game::Delayed::Callback0(this, &MirrrorAnimations::showAnimation));
}

void MirrrorAnimations::updateAnimatedStones() {
  if (_field && _selector)
    _field->selectStones(_selector.get(), game::selector::SelectType::ACTIVE_FIELD, nullptr, _stones);
}

void MirrrorAnimations::showAnimation() {
  // Clearing first means a missing field or selector gives an empty list and not the stones of an
  // earlier run.
  _stones.clear();
  updateAnimatedStones();
  misc::ArrayUtils::randomSort(_stones, nullptr);
  const auto count = static_cast<float>(_stones.size());
  float step = 0;
  for (std::size_t k = 0; k < _stones.size(); ++k) {
    gfx::Cell* cell = _cells ? _cells->getCell(_stones[k]->posX(), _stones[k]->posY()) : nullptr;
    if (!cell) continue;
    if (step == 0) {
      // The first cell plays at once and its clip length sets the step. With 4 stones and a 2 s
      // clip the step is 0.5, so the others start at 0.5, 1.0 and 1.5 s. Stones without a cell
      // still count. If the clip length is 0, step stays 0 and the next cell also plays at once.
      step = cell->playMirror() / count;
    } else {
      game::Delayed::call1<std::weak_ptr<gfx::Cell>>(step * static_cast<float>(k),
                                                     PlayCall(this, &MirrrorAnimations::playMirror),
                                                     cell->sharedFromThis<gfx::Cell>());
    }
  }
}

void MirrrorAnimations::playMirror(std::weak_ptr<gfx::Cell> held) {
  // The weak pointer lets a cell vanish before its turn; its call then does nothing.
  if (auto cell = held.lock()) cell->playMirror();
}

std::shared_ptr<game::selector::IStoneSelector> MirrrorAnimations::getSelector() {
  return std::make_shared<game::selector::MIRROR_STONES>();
}

INJECT_CLASS(MirrrorAnimations, "com.tramlo.vantrel.graphics.fish.MirrrorAnimations", nullptr,
             R"({"vars":[{"name":"_field","metadata":[{"name":"I","value":[{"key":"optional","value":"true"}]}],"type":"com.tramlo.vantrel.game.GameField"},)"
             R"({"name":"_cells","metadata":[{"name":"I","value":[{"key":"optional","value":"true"}]}],"type":"com.tramlo.vantrel.graphics.layers.CellsLayer"}],)"
             R"("methods":[{"name":"initialize","metadata":[{"name":"PC","value":[]}],"type":null}]})")
    .ctor<>()
    .field("_field", &MirrrorAnimations::_field)
    .field("_cells", &MirrrorAnimations::_cells)
    .method("initialize", &MirrrorAnimations::initialize);

}  // namespace vantrel::graphics::fish
