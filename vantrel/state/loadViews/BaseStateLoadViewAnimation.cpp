/*
 * Drives the curtain that covers a state switch. construct registers the single instance, lets the
 * title build its clip and bar, hides them and follows game resizes. show sets what is visible,
 * then playAppear and playDisappear run a clip animation and call the stored callback when it
 * ends. Both share one _onComplete, so a new call replaces a callback still waiting.
 */
#include "vantrel/state/loadViews/BaseStateLoadViewAnimation.h"

#include "foundation/errors/Error.h"
#include "foundation/events/Listening.h"
#include "vantrel/app/ApplicationLayers.h"
#include "vantrel/app/BasePreloader.h"
#include "vantrel/app/GameResizer.h"
#include "vantrel/app/Repository.h"
#include "vantrel/domain/SingletonManager.h"
#include "vantrel/loader/RigAnimationClip.h"
#include "vantrel/sound/SoundManager.h"

namespace vantrel::state::loadViews {

std::shared_ptr<BaseStateLoadViewAnimation> BaseStateLoadViewAnimation::_instance;

BaseStateLoadViewAnimation::BaseStateLoadViewAnimation() = default;

BaseStateLoadViewAnimation::~BaseStateLoadViewAnimation() {
  if (_listening)
    if (app::Repository* repository = app::Repository::getInstance())
      foundation::events::setListening(repository->resizer(), app::GameResizer::GAME_RESIZE_EVENT, false, this,
                                       &BaseStateLoadViewAnimation::onGameResize);
}

// Needs an owning shared_ptr, because sharedFromThis is used here; create sees to that. The
// title's parts are built before hide and onResize, which act on them.
void BaseStateLoadViewAnimation::construct() {
  domain::SingletonManager::getInstance()->addSingleton(sharedFromThis<BaseStateLoadViewAnimation>());
  _instance = sharedFromThis<BaseStateLoadViewAnimation>();
  if (auto* layers = app::ApplicationLayers::getInstance()) _loaderContainer = layers->stateLoaderLayer.get();
  initView();
  initProgressBar();
  hide();
  if (app::Repository* repository = app::Repository::getInstance()) {
    foundation::events::setListening(repository->resizer(), app::GameResizer::GAME_RESIZE_EVENT, true, this,
                                     &BaseStateLoadViewAnimation::onGameResize);
    _listening = true;
  }
  // The first layout, made with no event, so overrides must accept null.
  onResize(nullptr);
}

// Drops only the static reference; the resize listener goes in the destructor.
void BaseStateLoadViewAnimation::destroy() { _instance.reset(); }

void BaseStateLoadViewAnimation::initView() { throw foundation::errors::Error("Override me"); }
void BaseStateLoadViewAnimation::initProgressBar() { throw foundation::errors::Error("Override me"); }
void BaseStateLoadViewAnimation::onResize(foundation::events::Event*) { throw foundation::errors::Error("Override me"); }

void BaseStateLoadViewAnimation::show(bool showCurtain, bool showProgress) {
  _showCurtain = showCurtain;
  _showProgress = showProgress;
  if (_back) _back->visible(showCurtain);
  if (_progressBar) {
    // Under a curtain the bar waits: show(true, true) leaves it hidden until playAppearComplete,
    // while show(false, true) shows it at once.
    _progressBar->visible(showProgress && !showCurtain);
    _progressBar->progress(0);
  }
}

void BaseStateLoadViewAnimation::hide() {
  if (_progressBar) _progressBar->visible(false);
  if (_back) _back->visible(false);
  _appeared = false;
}

void BaseStateLoadViewAnimation::playCurtain(const char* animation, void (BaseStateLoadViewAnimation::*then)()) {
  if (_soundManager) _soundManager->playSound(SOUND);
  // Without a clip the step completes inside this call, so the callback may run before playAppear
  // returns.
  if (!_back) {
    (this->*then)();
    return;
  }
  // The clip's callback holds the curtain weakly, so a curtain freed during the animation is
  // skipped and not kept alive.
  std::weak_ptr<BaseStateLoadViewAnimation> weak = sharedFromThis<BaseStateLoadViewAnimation>();
  _back->gotoAndPlay(animation, 1, [weak, then] {
    if (auto curtain = weak.lock()) ((*curtain).*then)();
  });
}

void BaseStateLoadViewAnimation::playAppear(Done onComplete) {
  _appeared = true;
  _onComplete = std::move(onComplete);
  playCurtain(APPEAR, &BaseStateLoadViewAnimation::playAppearComplete);
}

void BaseStateLoadViewAnimation::playAppearComplete() {
  if (_progressBar) _progressBar->visible(_showProgress);
  if (_onComplete) {
    // Taken out and cleared before the call, so that the callback can start playDisappear and
    // store its own without losing it here.
    Done done = std::move(_onComplete);
    _onComplete = nullptr;
    done();
  }
}

void BaseStateLoadViewAnimation::playDisappear(Done onComplete) {
  _appeared = false;
  if (_progressBar) _progressBar->visible(false);
  _onComplete = std::move(onComplete);
  playCurtain(DISAPPEAR, &BaseStateLoadViewAnimation::playDisappearComplete);
}

void BaseStateLoadViewAnimation::playDisappearComplete() {
  if (_onComplete) {
    Done done = std::move(_onComplete);
    _onComplete = nullptr;
    done();
  }
}

}  // namespace vantrel::state::loadViews
