/*
 * Moves the old screen out and the new one in along one vertical path, after a progress bar has
 * shown the loading. startView hides the new screen, preStateView places both screens and starts
 * the tweens, and the end of the old screen's tween, or a resize, finishes the slide through
 * onTweenComplete. The stored callback is called there and nowhere else, after the resize listener
 * is gone and the child order is back. endView then removes the bar, while killView does the whole
 * cleanup and drops the callback.
 */
#include "pollek/states/loadViews/PollekMap2LevelLoadView.h"

#include <cmath>

#include "display/display/BaseLayer.h"
#include "display/tween/Tween.h"
#include "display/tween/TweenVars.h"
#include "display/tween/easing/Cubic.h"
#include "foundation/events/Listening.h"
#include "inject/reflection/ClassBuilder.h"
#include "pollek/preloader/PollekLumenProgressBar.h"
#include "pollek/states/loadViews/PollekCloudsAnimation.h"
#include "vantrel/app/ApplicationLayers.h"
#include "vantrel/app/GameResizer.h"
#include "vantrel/app/Repository.h"
#include "vantrel/state/GameState.h"
#include "vantrel/state/MapState.h"

namespace pollek::states::loadViews {

PollekMap2LevelLoadView::PollekMap2LevelLoadView() = default;

PollekMap2LevelLoadView::~PollekMap2LevelLoadView() {
  // The listener and the tween callback were given a plain this pointer, so both must be cut off
  // before the object is gone.
  listenResize(false);
  for (auto& tween : _tweens) tween->kill();
  restoreOrder();
}

// Acts only when both share one parent and the level lies below the map. With the level at index 1
// and the map at 3, the level is set to 3 and _raisedFrom keeps 1 for the way back.
void PollekMap2LevelLoadView::raiseLevel(lumen::display::DisplayObjectContainer* level,
                                         lumen::display::DisplayObjectContainer* map) {
  auto* parent = level && map ? level->parent() : nullptr;
  if (!parent || map->parent() != parent) return;
  const int levelAt = parent->getChildIndex(level), mapAt = parent->getChildIndex(map);
  if (levelAt < 0 || mapAt < 0 || levelAt > mapAt) return;
  // Held weakly: the level may be destroyed during the slide, and restoreOrder then has nothing to
  // move.
  _raised = level->sharedFromThis<lumen::display::DisplayObject>();
  _raisedFrom = levelAt;
  parent->setChildIndex(level, mapAt);
}

// Clears what raiseLevel stored, so a second call changes nothing. The old index is checked
// against the present number of children, which may have shrunk since.
void PollekMap2LevelLoadView::restoreOrder() {
  auto raised = _raised.lock();
  _raised.reset();
  auto* parent = raised ? raised->parent() : nullptr;
  if (parent && _raisedFrom >= 0 && _raisedFrom < parent->numChildren()) parent->setChildIndex(raised.get(), _raisedFrom);
  _raisedFrom = -1;
}

void PollekMap2LevelLoadView::listenResize(bool on) {
  // Repeated calls with the same value stop here, which lets every way out of the slide call this
  // freely. The flag changes only once a repository was found.
  if (_listening == on) return;
  auto* repository = vantrel::app::Repository::getInstance();
  if (!repository) return;
  foundation::events::setListening(repository->resizer(), vantrel::app::GameResizer::GAME_RESIZE_EVENT, on, this,
                                   &PollekMap2LevelLoadView::onResize);
  _listening = on;
}

void PollekMap2LevelLoadView::initialize() {
  if (auto* layers = vantrel::app::ApplicationLayers::getInstance()) _container = layers->stateLoaderLayer.get();
  // The bar has to exist before resize, which returns early without one.
  initView();
  resize();
}

void PollekMap2LevelLoadView::initView() {
  _progressBar = std::make_shared<preloader::PollekLumenProgressBar>();
  _progressBar->name(PROGRESS_BAR_NAME);
  _progressBar->progress(0);
  if (_container) _container->addChild(_progressBar);
}

void PollekMap2LevelLoadView::updateProgress(int value) {
  // The divisor is a double: 45 gives 0.45, where an integer division would give 0.
  if (_progressBar) _progressBar->progress(value / 100.0);
}

// The clouds curtain's bar placement.
void PollekMap2LevelLoadView::resize() {
  auto* repository = vantrel::app::Repository::getInstance();
  if (!_progressBar || !repository) return;
  const double w = repository->stageWidth();
  const double h = repository->stageHeight();
  // The stage width sets the scale in both orientations and only the design width differs. A
  // square stage counts as portrait.
  const double p = h < w ? w / PollekCloudsAnimation::BAR_DESIGN_LANDSCAPE : w / PollekCloudsAnimation::BAR_DESIGN_PORTRAIT;
  _progressBar->scaleX(static_cast<float>(p));
  _progressBar->scaleY(static_cast<float>(p));
  _progressBar->x(static_cast<float>((w - _progressBar->width()) * 0.5));
  _progressBar->y(static_cast<float>(h - PollekCloudsAnimation::BAR_BOTTOM * p));
}

void PollekMap2LevelLoadView::setStates(std::shared_ptr<vantrel::state::GameState> oldState,
                                        std::shared_ptr<vantrel::state::GameState> newState) {
  _oldState = std::move(oldState);
  _newState = std::move(newState);
}

// Nothing has to close first, so the callback runs at once. The new screen stays hidden until
// preStateView has moved it to its starting place.
void PollekMap2LevelLoadView::startView(Done onComplete) {
  if (auto* container = _newState ? _newState->container() : nullptr) container->visible(false);
  if (onComplete) onComplete();
}

void PollekMap2LevelLoadView::preStateView(Done onComplete) {
  _tweens.clear();
  if (_progressBar) _progressBar->visible(false);
  // From here on the slide looks after the new screen's visibility, and killView no longer has to
  // undo the hiding.
  _slideStarted = true;
  if (!_oldState || !_newState) {
    // Nothing to slide from: the new screen simply shows.
    if (auto* container = _newState ? _newState->container() : nullptr) container->visible(true);
    if (onComplete) onComplete();
    return;
  }
  // Done before the containers and bounds are read, because the slide is worked out from them.
  _newState->initialize();
  auto* oldContainer = _oldState->container();
  auto* newContainer = _newState->container();
  auto* oldUi = _oldState->uiContainer();
  auto* newUi = _newState->uiContainer();
  if (oldContainer) oldContainer->y(0);
  if (newContainer) newContainer->y(0);
  const bool fromMap = dynamic_cast<vantrel::state::MapState*>(_oldState.get()) != nullptr;
  // For a level whose bounds end at 800, coming from the map gives -800: the level starts there
  // and the map leaves to 800. Going back gives 800: the map starts below and the level leaves to
  // -800. A fraction is cut off, so 800.6 counts as 800.
  const float offset = std::trunc(fromMap ? -_newState->stateBounds().bottom() : _oldState->stateBounds().bottom());
  if (newContainer) {
    newContainer->y(offset);
    newContainer->visible(true);
  }
  if (newUi) newUi->y(offset);
  // The two screens' bounds may overlap while they move.
  if (fromMap)
    raiseLevel(newContainer, oldContainer);
  else if (dynamic_cast<vantrel::state::MapState*>(_newState.get()))
    raiseLevel(oldContainer, newContainer);

  // A missing container gets no tween. Just one of the tweens may carry the completion, or the
  // slide would be finished more than once.
  auto slide = [this](lumen::display::DisplayObjectContainer* target, float to, bool completes) {
    if (!target) return;
    auto vars = std::make_shared<tween::TweenVars>();
    vars->prop("y", to).ease(tween::easing::Cubic::easeInOut);
    if (completes) vars->onComplete(tween::core::TweenCallback(this, &PollekMap2LevelLoadView::onTweenComplete));
    _tweens.push_back(tween::Tween::to(tween::TweenTarget(target), SLIDE_TIME, vars));
  };
  slide(newContainer, 0, false);
  slide(oldContainer, -offset, true);
  slide(newUi, 0, false);
  slide(oldUi, -offset, false);
  // Must be stored before the check below, which can finish the slide at once.
  _callback = std::move(onComplete);
  listenResize(true);
  // No old screen to push out: nothing would end the slide.
  if (!oldContainer) onTweenComplete();
}

// The running tweens aim at distances taken before the resize, so the slide is cut short: the new
// screen goes straight to 0 and the flow continues as after a full slide.
void PollekMap2LevelLoadView::onResize(foundation::events::Event&) {
  for (auto& tween : _tweens) tween->kill();
  _tweens.clear();
  if (auto* container = _newState ? _newState->container() : nullptr) container->y(0);
  if (auto* ui = _newState ? _newState->uiContainer() : nullptr) ui->y(0);
  onTweenComplete();
}

void PollekMap2LevelLoadView::onTweenComplete() {
  listenResize(false);
  _tweens.clear();
  restoreOrder();
  if (!_callback) return;
  // The field is emptied before the call, so a callback that leads back into this view finds
  // nothing to call a second time.
  Done done = std::move(_callback);
  _callback = nullptr;
  done();
}

void PollekMap2LevelLoadView::endView(Done onComplete) {
  removeView();
  if (onComplete) onComplete();
}

void PollekMap2LevelLoadView::killView() {
  listenResize(false);
  // A slide cut short calls back no more.
  for (auto& tween : _tweens) tween->kill();
  _tweens.clear();
  // Dropped before endView below, which gets no callback either and so only removes the bar.
  _callback = nullptr;
  restoreOrder();
  // Hidden by startView: a load given up before the slide leaves the screen
  // visible for its next visit.
  if (!_slideStarted)
    if (auto* container = _newState ? _newState->container() : nullptr) container->visible(true);
  endView(nullptr);
}

// Once the bar is reset, a repeated call does nothing, and late progress or resize calls find no
// bar to touch.
void PollekMap2LevelLoadView::removeView() {
  if (!_progressBar) return;
  _progressBar->removeFromParent();
  _progressBar->dispose();
  _progressBar.reset();
}

void PollekMap2LevelLoadView::progressVisible(bool value) {
  if (_progressBar) _progressBar->visible(value);
}

INJECT_CLASS(PollekMap2LevelLoadView, "com.tramlo.pollek.states.loadViews.PollekMap2LevelLoadView", nullptr, nullptr)
    .ctor<>();

}  // namespace pollek::states::loadViews
