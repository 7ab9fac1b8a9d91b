/*
 * Covers a state switch with the shared curtain: startView turns dialogs off and closes it,
 * endView opens it and openComplete turns dialogs on again. Callbacks waiting for the curtain sit
 * in two fields that run empties as it calls them, so a stored one fires at most once.
 */
#include "pollek/states/loadViews/PollekCloudsLoadView.h"

#include "inject/reflection/ClassBuilder.h"
#include "pollek/states/loadViews/PollekCloudsAnimation.h"
#include "vantrel/app/BasePreloader.h"
#include "vantrel/state/GameState.h"
#include "vantrel/state/StateManager.h"
#include "vantrel/windows/dialogManager/DialogManager.h"

namespace pollek::states::loadViews {

PollekCloudsLoadView::PollekCloudsLoadView() = default;
PollekCloudsLoadView::~PollekCloudsLoadView() = default;

void PollekCloudsLoadView::run(Done& callback) {
  if (!callback) return;
  // The field is emptied before the call, so the callback may store a new one there or lead back
  // here without running twice.
  Done done = std::move(callback);
  callback = nullptr;
  done();
}

void PollekCloudsLoadView::initialize() {
  initView();
  resize();
}

// The bar stays hidden until the curtain has closed.
void PollekCloudsLoadView::initView() {
  _clouds = PollekCloudsAnimation::getInstance();
  _clouds->show(true, true);
}

void PollekCloudsLoadView::updateProgress(int value) {
  // Progress comes in as a percentage: 45 sets the bar to 0.45.
  if (auto* bar = _clouds ? _clouds->progressBar() : nullptr) bar->progress(value / 100.0);
}

void PollekCloudsLoadView::setStates(std::shared_ptr<vantrel::state::GameState>,
                                     std::shared_ptr<vantrel::state::GameState> newState) {
  _newState = std::move(newState);
}

void PollekCloudsLoadView::showDialogs(bool value) {
  vantrel::windows::dialogManager::DialogManager* dialogs = _dialogManager.get();
  if (!dialogs && _stateManager) dialogs = _stateManager->dialogManager();
  if (dialogs) dialogs->showEnabled(value);
}

void PollekCloudsLoadView::startView(Done onComplete) {
  showDialogs(false);
  // appeared() is true from the start of a closing, so a curtain already shut or shutting is not
  // played again and the caller goes on at once.
  if (!_clouds || _clouds->appeared()) {
    if (onComplete) onComplete();
    return;
  }
  _closeCallback = std::move(onComplete);
  _clouds->playAppear(toSelf(&PollekCloudsLoadView::closeComplete));
}

void PollekCloudsLoadView::closeComplete() { run(_closeCallback); }

void PollekCloudsLoadView::endView(Done onComplete) {
  _openCallback = std::move(onComplete);
  // Even without a curtain openComplete has to run, or the dialogs turned off in startView would
  // stay off.
  if (!_clouds) {
    openComplete();
    return;
  }
  _clouds->playDisappear(toSelf(&PollekCloudsLoadView::openComplete));
}

void PollekCloudsLoadView::killView() {
  _killed = true;
  // The curtain's movement is not stopped here; with the fields empty, run has nothing to call
  // when it ends.
  _closeCallback = nullptr;
  _openCallback = nullptr;
}

void PollekCloudsLoadView::openComplete() {
  // The curtain is hidden and dialogs are enabled before the callback, so the code it runs finds
  // both settled.
  dispose();
  showDialogs(true);
  run(_openCallback);
}

void PollekCloudsLoadView::preStateView(Done onComplete) {
  if (onComplete) onComplete();
}

// Leaves the dialog queue as it is.
void PollekCloudsLoadView::dispose() {
  if (_clouds) _clouds->hide();
}

INJECT_CLASS(PollekCloudsLoadView, "com.tramlo.pollek.states.loadViews.PollekCloudsLoadView", nullptr,
             R"({"vars":[{"name":"_dialogManager","metadata":[{"name":"I","value":[]}],)"
             R"("type":"com.tramlo.vantrel.windows.dialogManager.DialogManager"}]})")
    .ctor<>()
    .field("_dialogManager", &PollekCloudsLoadView::_dialogManager);

}  // namespace pollek::states::loadViews
