/*
 * Keeps a screen matched to the stage: on a resize it picks a template by device kind and
 * proportions, works out the scale, then either repositions the current tree or has the base class
 * switch to the new template. onResize is the single route for this, and the maxScale and
 * autoScale setters call it with a null event. Subclasses supply the templates and can hook in
 * before and after through onPreResize and onPostResize. The resizer is held weakly, so the screen
 * does not keep it alive.
 */
#include "vantrel/ui/constructor/UIOrientation.h"

#include <algorithm>
#include <cmath>

#include <exception>

#include "foundation/Cc.h"
#include "foundation/errors/Error.h"
#include "foundation/events/EventDispatcher.h"
#include "inject/reflection/ClassBuilder.h"
#include "vantrel/ApplicationConfig.h"
#include "vantrel/app/GameResizer.h"
#include "vantrel/app/Repository.h"
#include "vantrel/ui/constructor/TemplateData.h"

namespace vantrel::ui::constructor {

INJECT_CLASS(UIOrientation, "com.tramlo.vantrel.ui.constructor.UIOrientation",
             "com.tramlo.vantrel.ui.constructor.UIConstructor", "{}")
    .ctor<>();

namespace {
// Registration and both removals build their listener here, so that they name the same screen and
// method.
foundation::events::EventListener resizeListener(UIOrientation* screen, void (UIOrientation::*method)(foundation::events::Event&)) {
  return foundation::events::EventListener(screen, method);
}
}  // namespace

UIOrientation::UIOrientation() {
  if (app::Repository* repository = app::Repository::getInstance()) {
    auto resizer = repository->resizerShared();
    _resizer = resizer;
    resizer->addEventListener(app::GameResizer::GAME_RESIZE_EVENT,
                              resizeListener(this, &UIOrientation::onResizeEvent));
  }
}

// Covers a screen released without dispose. After dispose the weak pointer is empty, so nothing is
// removed twice.
UIOrientation::~UIOrientation() {
  if (auto resizer = _resizer.lock())
    resizer->removeEventListener(app::GameResizer::GAME_RESIZE_EVENT, resizeListener(this, &UIOrientation::onResizeEvent));
}

void UIOrientation::dispose() {
  if (auto resizer = _resizer.lock())
    resizer->removeEventListener(app::GameResizer::GAME_RESIZE_EVENT, resizeListener(this, &UIOrientation::onResizeEvent));
  _resizer.reset();
  UIConstructor::dispose();
}

void UIOrientation::onResizeEvent(foundation::events::Event& event) { onResize(&event); }

void UIOrientation::onResize(foundation::events::Event*) {
  if (_destroyed) return;
  // Holds a reference for the whole call, because a hook may drop the last outside one while this
  // method is still running.
  auto self = sharedFromThis<UIOrientation>();
  onPreResize();
  // onPreResize may have disposed the screen, so the flag is tested again.
  if (_destroyed) return;
  app::Repository* repository = app::Repository::getInstance();
  const int width = repository ? repository->stageWidth() : 0;
  const int height = repository ? repository->stageHeight() : 0;
  std::shared_ptr<TemplateData> chosen = selectTemplate(width, height);
  if (!chosen) return;
  try {
    // Runs before updateScale reads the design size from the template. If it throws, the method
    // returns with the present tree and scale untouched.
    chosen->initilize();
  } catch (const std::exception& e) {
    Cc::errorch("UI", "Template " + chosen->libName() + "/" + chosen->name() + " refused: " + e.what());
    return;
  }
  // Set first, so that the repositioning or build below runs with the new scale.
  updateScale(*chosen);
  // Compared by pointer: the tree is kept only if the selection returns the very same template
  // object.
  if (chosen == _currentTemplate) {
    updateScreenSize();
    updatePositions();
  } else if (!buildOrUpdateUI(chosen)) {
    return;
  }
  onPostResize(width, height);
}

std::shared_ptr<TemplateData> UIOrientation::selectTemplate(int width, int height) {
  app::Repository* repository = app::Repository::getInstance();
  const bool mobile =
      ApplicationConfig::isMobile() || ApplicationConfig::isMobileCanvas() || (repository && repository->isMobile());
  return mobile ? selectMobileTemplate(width, height) : selectSocialTemplate(width, height);
}

// The ratio is the short side over the long one, so 750 by 1000 and 1000 by 750 both give 0.75,
// and a higher value means closer to square. A square stage counts as landscape.
std::shared_ptr<TemplateData> UIOrientation::selectMobileTemplate(int width, int height) {
  if (width < height) {
    const float r = static_cast<float>(width) / static_cast<float>(height);
    return static_cast<double>(r) >= SQUARE_RATIO ? getTemplateMobilePortrait3x4() : getTemplateMobilePortrait10x16();
  }
  // A 0 by 0 stage, which is also what onResize passes without a repository, gets ratio 1 instead
  // of dividing zero by zero.
  const float r = width == 0 ? 1.0f : static_cast<float>(height) / static_cast<float>(width);
  return static_cast<double>(r) >= SQUARE_RATIO ? getTemplateMobileLandscape4x3() : getTemplateMobileLandscape16x10();
}

std::shared_ptr<TemplateData> UIOrientation::selectSocialTemplate(int width, int height) {
  return width < height ? getTemplateSocialPortrait() : getTemplateSocialLandscape();
}

// Reached for every non-mobile stage at least as wide as it is high, so a screen shown there has
// to override it.
std::shared_ptr<TemplateData> UIOrientation::getTemplateSocialLandscape() {
  throw foundation::errors::Error("Must be overrided");
}

void UIOrientation::updateScale(const TemplateData& data) {
  if (!_autoScale) return;
  const bool canvas = ApplicationConfig::getInstance()->isCanvas();
  // A template without a design size leaves the scale alone.
  const double canvasWidth = canvas ? data.canvasWidth : data.mobileCanvasWidth;
  const double canvasHeight = canvas ? data.canvasHeight : data.mobileCanvasHeight;
  app::Repository* repository = app::Repository::getInstance();
  const double width = repository ? repository->stageWidth() : 0;
  const double height = repository ? repository->stageHeight() : 0;
  if (!(canvasWidth > 0) || !(canvasHeight > 0)) return;
  // The tighter side wins, capped by _maxScale: an 800 by 600 stage with a 1600 by 1000 design
  // gives 0.5 and 0.6, so 0.5 under a cap of 1.
  const double scale = std::min({width / canvasWidth, height / canvasHeight, _maxScale});
  // A stage with a zero side gives scale 0, which is dropped, and the previous scale stays.
  if (std::isfinite(scale) && scale > 0) _scale = scale;
}

bool UIOrientation::isPortrait() const {
  app::Repository* repository = app::Repository::getInstance();
  return repository && repository->isPortrait();
}

bool UIOrientation::isPortraitTemplate() { return _currentTemplate != selectTemplate(1000, 500); }

void UIOrientation::maxScale(double value) {
  if (value == _maxScale) return;
  _maxScale = value;
  // At scale 0.8 a new limit of 0.5 lays the screen out at once, while 0.9 is just stored for the
  // next resize.
  if (value < _scale) onResize(nullptr);
}

void UIOrientation::autoScale(bool value) {
  if (value == _autoScale) return;
  _autoScale = value;
  // Before the first template is built the flag is just stored. Switching it off keeps the last
  // scale, since updateScale then returns early.
  if (_currentTemplate) onResize(nullptr);
}

}  // namespace vantrel::ui::constructor
