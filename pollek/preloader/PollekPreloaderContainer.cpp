/*
 * Shows one animation over a background that is the same texture in both orientations. Every
 * resize goes to the base first, then sets the animation's scale from getAnimationScale, which
 * subclasses override. The animation can be handed to another owner through getAnimation, after
 * which this screen no longer scales it.
 */
#include "pollek/preloader/PollekPreloaderContainer.h"

#include "pollek/PollekPreloaderEmbedManager.h"
#include "pollek/preloader/PollekPreloaderAnimation.h"
#include "vantrel/EmbedManager.h"

namespace pollek::preloader {

PollekPreloaderContainer::PollekPreloaderContainer() : _animation(std::make_shared<PollekPreloaderAnimation>()) {
  addChild(_animation);
}

std::shared_ptr<lumen::textures::LumenTexture> PollekPreloaderContainer::getBackgroundTexturePortrait() {
  return vantrel::EmbedManager::getTexture(PollekPreloaderEmbedManager::PRELOADER_BACK);
}

std::shared_ptr<lumen::textures::LumenTexture> PollekPreloaderContainer::getBackgroundTextureLandscape() {
  return getBackgroundTexturePortrait();
}

void PollekPreloaderContainer::resize(float width, float height) {
  BasePreloaderContainer::resize(width, height);
  // Empty once getAnimation(true) has given the animation away.
  if (_animation) {
    _animation->scaleX(getAnimationScale());
    _animation->scaleY(getAnimationScale());
  }
  animationPlay(_portrait);
}

void PollekPreloaderContainer::updateImage(float width, float height) {
  BasePreloaderContainer::updateImage(width, height);
}

std::shared_ptr<PollekPreloaderAnimation> PollekPreloaderContainer::getAnimation(bool doDeleteReference) {
  auto animation = _animation;
  // The local copy keeps the object alive while the member is cleared; a later call then returns
  // null.
  if (doDeleteReference) _animation.reset();
  return animation;
}

}  // namespace pollek::preloader
