/*
 * Puts the title's screen, progress bar and start error on the engine's preloader. initBack
 * creates the screen, resizeBack lays out screen and bar, and complete takes the screen down
 * before the base class finishes. createMain wraps the base start, so that an exception ends in
 * showStartError, which draws on the display root and does not need the screen.
 */
#include "pollek/PollekPreloader.h"

#include <exception>

#include "display/display/Quad.h"
#include "display/text/TextField.h"
#include "foundation/Cc.h"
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
  // There is no screen before initBack or after complete, and a resize then has nothing to lay
  // out.
  if (!_preloaderContainer) return;
  _preloaderContainer->resize(width, height);
  if (!_progressBar) return;
  // Landscape measures the width against 1132, portrait and square against 750. A 566 by 375
  // window gives a scale of 0.5, which puts the bar at y 187.5 + 120 = 307.5.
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
    // Once the pointer is reset, resizeBack does nothing and removeAndGetAnimation returns null,
    // so the animation has to be fetched before this runs.
    _preloaderContainer->removeFromParent();
    _preloaderContainer->dispose();
    _preloaderContainer.reset();
  }
  BasePreloader::complete();
}

std::shared_ptr<preloader::PollekPreloaderAnimation> PollekPreloader::removeAndGetAnimation() {
  if (!_preloaderContainer) return nullptr;
  auto animation = _preloaderContainer->getAnimation(true);
  // Detached from its present parent, so the caller can place it in another container.
  if (animation) animation->removeFromParent();
  return animation;
}

void PollekPreloader::createMain() {
  try {
    // Exceptions derived from std::exception are logged and shown; anything else passes on to the
    // caller.
    BasePreloader::createMain();
  } catch (const std::exception& e) {
    Cc::errorch("Preloader", "The game could not start: ", e.what());
    showStartError(e.what());
  }
}

void PollekPreloader::showStartError(const std::string& message) {
  if (!_root) return;
  hideProgress();
  // A repeated failure replaces the earlier error screen, so they do not pile up.
  if (_startError) _startError->removeFromParent(true);
  // A size that is not positive falls back to the design size, so the backdrop is not empty.
  const float w = getWidth() > 0 ? getWidth() : static_cast<float>(SWF_WIDTH);
  const float h = getHeight() > 0 ? getHeight() : static_cast<float>(SWF_HEIGHT);
  _startError = std::make_shared<lumen::display::Sprite>();
  _startError->name("StartError");
  _startError->addChild(std::make_shared<lumen::display::Quad>(w, h, 0x301018));
  // The display list's own font: nothing built in is needed to read it.
  auto title = std::make_shared<lumen::text::TextField>(static_cast<int>(w), 40, "The game could not start", "mini",
                                                        24, 0xFFFFFF);
  // At a height of 750 the title covers 325 to 365 and the reason starts at 375.
  title->y(h * 0.5f - 50);
  _startError->addChild(title);
  auto reason = std::make_shared<lumen::text::TextField>(static_cast<int>(w), 80, message, "mini", 12, 0xF0C0C8);
  reason->y(h * 0.5f);
  _startError->addChild(reason);
  _root->addChild(_startError);
}

}  // namespace pollek
