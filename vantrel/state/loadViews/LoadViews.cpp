/*
 * Implements the view that shows nothing and the first state's view, and registers both for
 * injection. Their start and pre-state steps call back at once, so the load is never held up by
 * them. The first view also moves the preloader's bar from 51 percent on and hides it at the end.
 */
#include <algorithm>
#include <string>

#include "display/game/Delayed.h"
#include "foundation/Cc.h"
#include "inject/reflection/ClassBuilder.h"
#include "vantrel/app/BasePreloader.h"
#include "vantrel/app/GameInitScenario.h"
#include "vantrel/state/GameState.h"
#include "vantrel/state/loadViews/FirstLoadView.h"
#include "vantrel/state/loadViews/StateLoadView.h"

namespace vantrel::state::loadViews {

void StateLoadView::startView(Done onComplete) {
  // The callback may be empty, as when killView passes null to endView, so it is tested before
  // each call.
  if (onComplete) onComplete();
}
void StateLoadView::preStateView(Done onComplete) {
  if (onComplete) onComplete();
}
void StateLoadView::endView(Done onComplete) {
  if (onComplete) onComplete();
}

void FirstLoadView::initialize() { _preloader = app::BasePreloader::getInstance(); }

app::BasePreloader* FirstLoadView::preloader() const {
  // The preloader may be gone before the view (a run torn down mid-load).
  return _preloader && _preloader == app::BasePreloader::getInstance() ? _preloader : nullptr;
}

void FirstLoadView::setStates(std::shared_ptr<GameState>, std::shared_ptr<GameState> newState) { _state = newState; }

void FirstLoadView::updateProgress(int value) {
  // Below the threshold nothing is touched, and the scenario's own tweens go on moving the bar.
  if (value < TAKE_OVER_FROM) return;
  if (!_tookOver) {
    _tookOver = true;
    Cc::logch("FirstLoadView", "takes the progress bar over at " + std::to_string(value) + " %");
  }
  // Until now the scenario moved the bar by itself.
  if (_initScenario) game::Delayed::killTweensOf(tween::TweenTarget(_initScenario.get()));
  // The bar never steps back: if the scenario had brought it to 70, a value of 55 leaves it at 70
  // and 71 moves it on.
  if (app::BasePreloader* bar = preloader()) bar->updateProgress(std::max<double>(value, bar->currentProgress()));
}

void FirstLoadView::startView(Done onComplete) {
  if (onComplete) onComplete();
}
void FirstLoadView::preStateView(Done onComplete) {
  if (onComplete) onComplete();
}
void FirstLoadView::endView(Done onComplete) {
  // Hidden before the callback, so that the new state does not start with the bar still up.
  if (app::BasePreloader* bar = preloader()) bar->hideProgress();
  if (onComplete) onComplete();
}

INJECT_INTERFACE(ILoadView, "com.tramlo.vantrel.state.loadViews.ILoadView", nullptr);
INJECT_CLASS(StateLoadView, "com.tramlo.vantrel.state.loadViews.StateLoadView", nullptr, nullptr).ctor<>();
INJECT_CLASS(FirstLoadView, "com.tramlo.vantrel.state.loadViews.FirstLoadView", nullptr,
             R"({"vars":[{"name":"_initScenario","metadata":[{"name":"I","value":[]}],)"
             R"("type":"com.tramlo.vantrel.app.GameInitScenario"}]})")
    .ctor<>()
    .field("_initScenario", &FirstLoadView::_initScenario);

}  // namespace vantrel::state::loadViews
