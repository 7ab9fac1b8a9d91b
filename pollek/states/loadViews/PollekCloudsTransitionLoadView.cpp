#include "pollek/states/loadViews/PollekCloudsTransitionLoadView.h"

#include "display/display/BaseLayer.h"
#include "display/tween/Tween.h"
#include "display/tween/PropertyTable.h"
#include "display/tween/TweenVars.h"
#include "inject/reflection/ClassBuilder.h"
#include "pollek/states/loadViews/PollekCloudsAnimation.h"
#include "pollek/states/loadViews/PollekTranslationAnimation.h"
#include "foundation/Value.h"
#include "vantrel/app/ApplicationLayers.h"
#include "vantrel/domain/Transition.h"
#include "vantrel/state/MapState.h"
#include "vantrel/windows/dialogManager/DialogManager.h"

namespace pollek::states::loadViews {

PollekCloudsTransitionLoadView::PollekCloudsTransitionLoadView(const vantrel::domain::Transition* transition)
    : _transition(transition) {}

PollekCloudsTransitionLoadView::~PollekCloudsTransitionLoadView() {
  if (_zoomTween) _zoomTween->kill();
}

namespace {
// The new state as the map; the choice of views makes this view for arrivals
// at the map only.
vantrel::state::MapState* zoomable(const std::shared_ptr<vantrel::state::GameState>& state) {
  auto* map = dynamic_cast<vantrel::state::MapState*>(state.get());
  return map && map->locationContainer() ? map : nullptr;
}
}  // namespace

void PollekCloudsTransitionLoadView::endView(Done onComplete) {
  _openCallback = std::move(onComplete);
  if (auto* map = zoomable(_newState)) map->zoomLocation(START_ZOOM, false);
  if (!_clouds) {
    startTransitionAnimation();
    return;
  }
  _clouds->playDisappearTransitionStart(toSelf(&PollekCloudsTransitionLoadView::startTransitionAnimation));
}

void PollekCloudsTransitionLoadView::startTransitionAnimation() {
  _translationAnimation = std::make_shared<PollekTranslationAnimation>();
  if (auto* layers = vantrel::app::ApplicationLayers::getInstance())
    if (layers->uiLayer) layers->uiLayer->addChild(_translationAnimation);
  std::weak_ptr<PollekCloudsTransitionLoadView> weak = sharedFromThis<PollekCloudsTransitionLoadView>();
  const bool playing = _translationAnimation->playAnimation(_transition, [weak] {
    if (auto view = weak.lock(); view && !view->_killed) view->transitionAnimationComplete();
  });
  // No vehicle to wait for: the curtain goes on opening.
  if (!playing) transitionAnimationComplete();
}

void PollekCloudsTransitionLoadView::transitionAnimationComplete() {
  // The map's zoom reads back as the orientation's factor once it is set, so
  // a tween of it would start from there and jump: the view tweens its own.
  if (zoomable(_newState)) {
    _mapZoom = START_ZOOM;
    auto vars = std::make_shared<tween::TweenVars>();
    vars->prop("mapZoom", 1.0f);
    _zoomTween = tween::Tween::to(tween::TweenTarget(this), ZOOM_BACK_TIME, vars);
  }
  if (!_clouds) {
    openComplete();
    return;
  }
  _clouds->playDisappearTransitionEnd(toSelf(&PollekCloudsTransitionLoadView::openComplete));
}

void PollekCloudsTransitionLoadView::mapZoom(float value) {
  _mapZoom = value;
  if (auto* map = zoomable(_newState)) map->zoomLocation(value, false);
}

void PollekCloudsTransitionLoadView::killView() {
  // A new switch leaves the map: it is left at its own zoom.
  if (_zoomTween) {
    _zoomTween->kill();
    _zoomTween.reset();
    mapZoom(1.0f);
  }
  PollekCloudsLoadView::killView();
  dispose();
}

void PollekCloudsTransitionLoadView::openComplete() {
  if (_newState) _newState->showUI();
  PollekCloudsLoadView::openComplete();
}

void PollekCloudsTransitionLoadView::dispose() {
  if (_translationAnimation) {
    _translationAnimation->removeFromParent();
    _translationAnimation->dispose();
    _translationAnimation.reset();
  }
  PollekCloudsLoadView::dispose();
}

TWEEN_PROPERTIES(PollekCloudsTransitionLoadView)
    .prop("mapZoom", [](PollekCloudsTransitionLoadView& v) { return v.mapZoom(); },
          [](PollekCloudsTransitionLoadView& v, float value) { v.mapZoom(value); });

// Made by the state manager with its transition; injection fills the rest.
INJECT_CLASS(PollekCloudsTransitionLoadView, "com.tramlo.pollek.states.loadViews.PollekCloudsTransitionLoadView",
             nullptr,
             R"({"ctor":[{"type":"com.tramlo.vantrel.domain.Transition","optional":false}],)"
             R"("vars":[{"name":"_dialogManager","metadata":[{"name":"I","value":[]}],)"
             R"("type":"com.tramlo.vantrel.windows.dialogManager.DialogManager"}]})")
    // The transition by its name, when something other than the state
    // manager makes the view.
    .factory(1,
             [](const foundation::ValueArray& args) {
               const bool named = !args.empty() && args[0].isString();
               return std::make_shared<PollekCloudsTransitionLoadView>(
                   named ? vantrel::domain::Transition::getByName(args[0].asString()) : nullptr);
             })
    .field("_dialogManager", &PollekCloudsTransitionLoadView::_dialogManager);

}  // namespace pollek::states::loadViews
