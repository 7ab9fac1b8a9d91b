/*
 * Keeps a clip at x 0 and on the stage's bottom edge by placing it anew whenever the game resizer
 * reports a resize. The constructor subscribes; dispose and the destructor both unsubscribe
 * through stopListening, which may run twice because it drops its weak reference. The constructor
 * doesn't place the clip: that waits for a resize event or a direct call of resizeHandler.
 */
#include "vantrel/graphics/wrapperAnimators/StartBoosterAnimationWrapper.h"

#include "display/display/Stage.h"
#include "vantrel/app/GameResizer.h"
#include "vantrel/app/Repository.h"

namespace vantrel::graphics::wrapperAnimators {

namespace {
// Adding and removing both build their listener here from the same object and method, so no handle
// has to be kept.
foundation::events::EventListener listener(StartBoosterAnimationWrapper* wrapper,
                                           void (StartBoosterAnimationWrapper::*method)(foundation::events::Event&)) {
  return foundation::events::EventListener(wrapper, method);
}
}  // namespace

StartBoosterAnimationWrapper::StartBoosterAnimationWrapper(std::shared_ptr<lumen::display::DisplayObject> clip)
    : _clip(std::move(clip)) {
  if (_clip) addChild(_clip);
  if (app::Repository* repository = app::Repository::getInstance()) {
    auto resizer = repository->resizerShared();
    _resizer = resizer;
    if (resizer)
      resizer->addEventListener(app::GameResizer::GAME_RESIZE_EVENT,
                                listener(this, &StartBoosterAnimationWrapper::onResize));
  }
}

StartBoosterAnimationWrapper::~StartBoosterAnimationWrapper() { stopListening(); }

void StartBoosterAnimationWrapper::stopListening() {
  if (auto resizer = _resizer.lock())
    resizer->removeEventListener(app::GameResizer::GAME_RESIZE_EVENT,
                                 listener(this, &StartBoosterAnimationWrapper::onResize));
  _resizer.reset();
}

void StartBoosterAnimationWrapper::resizeHandler(foundation::events::Event*) {
  if (!_clip) return;
  const float height = lumen::display::Stage::globalStage ? static_cast<float>(lumen::display::Stage::globalStage->stageHeight) : 0;
  // The clip sits in the parent's scaled space, so the height is divided by that scale: 1500 at
  // scale 1.5 gives y 1000. A missing parent or a zero scale counts as 1.
  const float scale = parent() && parent()->scaleX() != 0 ? parent()->scaleX() : 1;
  _clip->x(0);
  _clip->y(height / scale);
}

void StartBoosterAnimationWrapper::dispose() {
  stopListening();
  lumen::display::DisplayObjectContainer::dispose();
}

}  // namespace vantrel::graphics::wrapperAnimators
