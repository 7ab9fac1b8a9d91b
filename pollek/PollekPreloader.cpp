#include "pollek/PollekPreloader.h"

#include "pollek/PollekPreloaderEmbedManager.h"
#include "pollek/preloader/PollekLumenProgressBar.h"
#include "pollek/preloader/PollekPreloaderAnimation.h"
#include "pollek/preloader/PollekPreloaderContainerMobile.h"
#include "vantrel/EmbedManager.h"

namespace pollek {

PollekPreloader::PollekPreloader(host::engine::SceneObject& owner) : BasePreloader(owner) {}

PollekPreloader::~PollekPreloader() = default;

std::optional<std::vector<std::uint8_t>> PollekPreloader::getErrorWindowFile() const {
  return vantrel::EmbedManager::getBytes(PollekPreloaderEmbedManager::POPUP_ERROR);
}

void PollekPreloader::initBack() {
  _preloaderContainer = std::make_shared<preloader::PollekPreloaderContainerMobile>();
  _container->addChild(_preloaderContainer);
}

void PollekPreloader::resizeBack(float width, float height) {
  if (!_preloaderContainer) return;
  _preloaderContainer->resize(width, height);
  if (!_progressBar) return;
  const float design = width > height ? static_cast<float>(SWF_WIDTH) : static_cast<float>(SWF_HEIGHT);
  const float s = width / design;
  _progressBar->scaleX(s);
  _progressBar->scaleY(s);
  _progressBar->x((width - _progressBar->width()) * 0.5f);
  _progressBar->y(height * 0.5f + s * 240);
}

std::shared_ptr<vantrel::app::BaseProgressBar> PollekPreloader::createProgressBar() {
  auto bar = std::make_shared<preloader::PollekLumenProgressBar>();
  _container->addChild(bar);
  return bar;
}

void PollekPreloader::destroyProgressBar() { BasePreloader::destroyProgressBar(); }

void PollekPreloader::complete() {
  if (_preloaderContainer) {
    _preloaderContainer->removeFromParent();
    _preloaderContainer->dispose();
    _preloaderContainer.reset();
  }
  BasePreloader::complete();
}

std::shared_ptr<preloader::PollekPreloaderAnimation> PollekPreloader::removeAndGetAnimation() {
  if (!_preloaderContainer) return nullptr;
  auto animation = _preloaderContainer->getAnimation(true);
  if (animation) animation->removeFromParent();
  return animation;
}

}  // namespace pollek
