/*
 * Starts one animation on the view that stoneViewOf finds for the stone and stores the length that
 * view answers. A caller that needs the real length therefore has to ask getDuration() after
 * execute().
 */
#include "vantrel/game/timeline/actions/view/PlayAnimationAction.h"

#include <cmath>

#include "foundation/memory/InternedText.h"
#include "vantrel/game/GameStone.h"
#include "vantrel/game/timeline/actions/view/StoneViews.h"
#include "vantrel/graphics/StoneWrapper.h"
#include "vantrel/graphics/gfx/BaseStoneGfx.h"
#include "vantrel/graphics/gfx/PlayAnimationData.h"

namespace vantrel::game::timeline::actions::view {

// The id is kept as a pointer to its interned copy, so the caller's text may end before the action
// runs.
PlayAnimationAction::PlayAnimationAction(std::shared_ptr<GameStone> stone, std::string_view animation, float delay,
                                         bool singleInQueue)
    : _stone(std::move(stone)),
      _animation(&foundation::memory::internedText(animation)),
      _delay(delay),
      _singleInQueue(singleInQueue) {}
PlayAnimationAction::~PlayAnimationAction() = default;

void PlayAnimationAction::execute() {
  graphics::StoneWrapper* view = stoneViewOf(factory, _stone.get());
  // Without a view or its inner visual nothing plays, and on a first run the duration stays 0.
  if (!view || !view->view()) return;
  const double length = view->view()->playAnimation(graphics::gfx::PlayAnimationData(*_animation, _delay, _singleInQueue));
  // A visual that has no such animation answers no number.
  _tempDuration = std::isfinite(length) ? static_cast<float>(length) : 0;
}

bool PlayAnimationAction::lockCycle() const { return locksCycleInMode(factory); }

}  // namespace vantrel::game::timeline::actions::view
