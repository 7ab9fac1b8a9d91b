/*
 * Draws the counter shown beside a map location that has a bonus location: stars gathered against
 * stars needed, or levels completed against levels present. The map panel holds one block at a
 * time in _panel and picks it by whether the user already has a record of the bonus location. Both
 * blocks are built from a template in their constructors and find the bonus location through
 * bonusOf. After a win the order is prepareForStarFromLevelAnimation, which holds the new stars
 * back, then finishStarFromLevelAnimation, which releases them and half a second later checks
 * whether to change to the levels block.
 */
#include "vantrel/ui/map/UIBonusLocationPanels.h"

#include <algorithm>
#include <exception>

#include "display/game/Delayed.h"
#include "display/text/TextField.h"
#include "display/tween/RepeatTween.h"
#include "display/tween/TweenVars.h"
#include "display/tween/easing/BackOut.h"
#include "foundation/Cc.h"
#include "inject/reflection/ClassBuilder.h"
#include "vantrel/domain/LocationData.h"
#include "vantrel/domain/M3Repository.h"
#include "vantrel/domain/M3User.h"
#include "vantrel/loader/CoreLoaderBase.h"
#include "vantrel/location/LocationManager.h"

namespace vantrel::ui::map {

// Makes the JSON entry for one injected field by joining adjacent string literals, so the
// arguments must be literals too. PANEL_IG("_levelsCount", "tfCount", "lumen.text.TextField")
// gives an entry named _levelsCount whose IG metadata carries the name tfCount.
#define PANEL_IG(field, path, type) \
  R"({"name":")" field R"(","metadata":[{"name":"IG","value":[{"key":"name","value":")" path R"("}]}],"type":")" type R"("})"

// The field names in the JSON and in the .field calls are the same strings; rename them together
// with the member.
INJECT_CLASS(UIBonusLocationStarsPanel, "com.tramlo.vantrel.ui.map.UIBonusLocationStarsPanel",
             "com.tramlo.vantrel.ui.constructor.UIConstructor",
             R"({"ctor":[{"type":"com.tramlo.vantrel.domain.LocationData","optional":false}],"vars":[)" PANEL_IG(
                 "_starsCount", "tfCount", "lumen.text.TextField") "," PANEL_IG("_progressBar", "ClapsProgressBar",
                                                                               "lumen.display.DisplayObject") "]}")
    .ctor<std::shared_ptr<domain::LocationData>>()
    .field("_starsCount", &UIBonusLocationStarsPanel::_starsCount)
    .field("_progressBar", &UIBonusLocationStarsPanel::_progressBar);

INJECT_CLASS(UIBonusLocationLevelsPanel, "com.tramlo.vantrel.ui.map.UIBonusLocationLevelsPanel",
             "com.tramlo.vantrel.ui.constructor.UIConstructor",
             R"({"ctor":[{"type":"com.tramlo.vantrel.domain.LocationData","optional":false}],"vars":[)" PANEL_IG(
                 "_levelsCount", "tfCount", "lumen.text.TextField") "]}")
    .ctor<std::shared_ptr<domain::LocationData>>()
    .field("_levelsCount", &UIBonusLocationLevelsPanel::_levelsCount);

INJECT_CLASS(UIBonusLocationMapPanel, "com.tramlo.vantrel.ui.map.UIBonusLocationMapPanel",
             "lumen.display.DisplayObjectContainer",
             R"({"ctor":[{"type":"com.tramlo.vantrel.domain.LocationData","optional":false}]})")
    .ctor<std::shared_ptr<domain::LocationData>>();

#undef PANEL_IG

namespace {

constexpr const char* NO_LOCATION = "No location";
constexpr float SWITCH_TIME = 0.5f;

// None when the location's bonus location is no location of the run.
std::shared_ptr<domain::LocationData> bonusOf(const std::shared_ptr<domain::LocationData>& location) {
  // A null location gives null as well, so callers test the result alone.
  if (!location) return nullptr;
  const auto& all = location::LocationManager::getAllLocationData();
  const auto it = all.find(location->numBonusLocation());
  return it != all.end() ? it->second : nullptr;
}

// Null while there is no repository; callers then treat the bonus location as closed and the
// completed count as 0.
domain::M3User* currentUser() {
  auto* repository = domain::M3Repository::getInstance();
  return repository ? repository->user() : nullptr;
}

// Builds a block from its template; a template or atlas that cannot be had
// leaves an empty block, logged.
void build(constructor::UIConstructor& block, const char* templateName) {
  // Set before the try, so it holds for a block that failed to build as well.
  block.touchable = false;
  try {
    block.setAtlases(loader::CoreLoaderBase::UI_ATLAS);
    block.buildOrUpdateUI(block.getTemplateData(loader::CoreLoaderBase::UI, templateName));
  } catch (const std::exception& e) {
    Cc::errorch("UI", std::string("Bonus location block not built: ") + e.what());
  }
}

}  // namespace

// _locationData is filled in the initializer list, before build runs, so that code run during the
// build can already read it.
UIBonusLocationStarsPanel::UIBonusLocationStarsPanel(std::shared_ptr<domain::LocationData> location)
    : _locationData(std::move(location)) {
  build(*this, TEMPLATE);
}

UIBonusLocationStarsPanel::~UIBonusLocationStarsPanel() = default;

void UIBonusLocationStarsPanel::onUIInitialized() { updateStars(false); }

void UIBonusLocationStarsPanel::dispose() {
  // The bar may still be growing; its tween is stopped before the base class tears the block down.
  if (_progressBar) tween::RepeatTween::killTweensOf(tween::TweenTarget(_progressBar), false);
  UIConstructor::dispose();
}

// newStars replaces the earlier number and is not added to it: 2 holds two stars back, a later 0
// shows the full count.
void UIBonusLocationStarsPanel::setNewStars(int newStars, bool animate) {
  _newStars = newStars;
  updateStars(animate);
}

// With 12 stars gathered, 2 held back and 20 needed, the text is "10/20" and the progress 0.5.
// Without a bonus location the text says so and the bar is left as it stands.
void UIBonusLocationStarsPanel::updateStars(bool animate) {
  const auto bonus = bonusOf(_locationData);
  if (!bonus) {
    if (_starsCount) _starsCount->text(NO_LOCATION);
    return;
  }
  const int need = bonus->needStars();
  const int current = _locationData ? location::LocationManager::getCurrentStarsByLocation(*_locationData) : 0;
  // Surplus stars are cut off, so 25 of 20 reads "20/20". The inner max keeps the upper bound from
  // falling below 0, since std::clamp is undefined when its bounds are reversed.
  const int shown = std::clamp(current - _newStars, 0, std::max(need, 0));
  if (_starsCount) _starsCount->text(std::to_string(shown) + "/" + std::to_string(need));
  // A bonus location that needs no stars is as good as reached.
  setProgress(need > 0 ? static_cast<double>(shown) / need : 1.0, animate);
}

void UIBonusLocationStarsPanel::setProgress(double progress, bool animate) {
  if (!_progressBar) return;
  // Progress runs from 0 to 1 and maps to a width between the two limits: 0 gives 50, 0.5 gives
  // 189 and 1 gives 328. An empty bar thus still shows a stub.
  const auto width = static_cast<float>(PROGRESS_BAR_MIN + progress * (PROGRESS_BAR_MAX - PROGRESS_BAR_MIN));
  // An earlier tween would go on writing scaleX over the value set below.
  tween::RepeatTween::killTweensOf(tween::TweenTarget(_progressBar), false);
  // The bar grows along x: its width is its drawn width times its scale.
  const float scale = _progressBar->scaleX();
  // Dividing the scale out gives the unscaled width: 164 drawn at scale 0.5 is 328, so a target of
  // 189 becomes a scale of about 0.58. At scale 0 this cannot be worked out, and the bar is left
  // alone.
  const float natural = scale != 0 ? _progressBar->width() / scale : 0;
  if (natural <= 0) return;
  if (!animate) {
    _progressBar->scaleX(width / natural);
    return;
  }
  auto vars = std::make_shared<tween::TweenVars>();
  vars->prop("scaleX", width / natural);
  tween::RepeatTween::to(_progressBar, 0.5f, vars);
}

UIBonusLocationLevelsPanel::UIBonusLocationLevelsPanel(std::shared_ptr<domain::LocationData> location)
    : _locationData(std::move(location)) {
  build(*this, TEMPLATE);
}

UIBonusLocationLevelsPanel::~UIBonusLocationLevelsPanel() = default;

// The template may lack the text field, in which case there is nothing to fill in.
void UIBonusLocationLevelsPanel::onUIInitialized() {
  if (!_levelsCount) return;
  const auto bonus = bonusOf(_locationData);
  if (!bonus) {
    _levelsCount->text(NO_LOCATION);
    return;
  }
  domain::M3User* user = currentUser();
  const int completed = user ? user->getCompletedLevelsNum(bonus->location) : 0;
  // Both end levels belong to the location, hence the + 1: levels 101 to 120 make 20.
  _levelsCount->text(std::to_string(completed) + "/" + std::to_string(bonus->levelEnd - bonus->levelBegin + 1));
}

// Calls made from here reach this class's own versions of the virtual methods, not those of a
// subclass, which is not constructed yet.
UIBonusLocationMapPanel::UIBonusLocationMapPanel(std::shared_ptr<domain::LocationData> location)
    : _locationData(std::move(location)) {
  initialize();
}

UIBonusLocationMapPanel::~UIBonusLocationMapPanel() {
  // The delayed call holds a plain pointer to this panel, so it must be withdrawn before the
  // object goes, even if dispose was not called.
  game::Delayed::killCallsTo(game::Delayed::Callback0(this, &UIBonusLocationMapPanel::updatePanelAfterAnimation));
}

// Open means that the user has an entry for the bonus location; the star count is not consulted
// here. A missing user or location counts as closed.
bool UIBonusLocationMapPanel::bonusLocationOpen() const {
  domain::M3User* user = currentUser();
  return user && _locationData && user->findLocation(_locationData->numBonusLocation()) != nullptr;
}

void UIBonusLocationMapPanel::initialize() {
  if (bonusLocationOpen())
    switchToLevelsPanel(false);
  else
    switchToStarsPanel(false);
}

void UIBonusLocationMapPanel::switchToLevelsPanel(bool animate) {
  // levelsPanel() is a dynamic_cast on _panel, so this keeps a levels block that is already shown
  // instead of building another.
  if (levelsPanel()) return;
  switchPanel(std::make_shared<UIBonusLocationLevelsPanel>(_locationData), animate);
}

void UIBonusLocationMapPanel::switchToStarsPanel(bool animate) {
  if (starsPanel()) return;
  switchPanel(std::make_shared<UIBonusLocationStarsPanel>(_locationData), animate);
}

// Without animation the old block is removed and disposed at once and _panel is the new one on
// return. With animation both blocks are children for a while, and _panel goes on naming the old
// one until switchPanelComplete runs.
void UIBonusLocationMapPanel::switchPanel(std::shared_ptr<lumen::display::DisplayObject> panel, bool animate) {
  if (!animate) {
    if (_panel) {
      tween::RepeatTween::killTweensOf(tween::TweenTarget(_panel), false);
      _panel->removeFromParent();
      _panel->dispose();
    }
    _panel = std::move(panel);
    addChild(_panel);
    return;
  }
  if (_panel) {
    auto out = std::make_shared<tween::TweenVars>();
    out->prop("alpha", 0).prop("scaleX", 0.3f).prop("scaleY", 0.3f).ease(tween::easing::BackOut::ease);
    tween::RepeatTween::to(_panel, SWITCH_TIME, out);
  }
  // The new block starts at the transparency and size at which the old one ends, then grows to
  // full size while the old one shrinks.
  panel->alpha(0);
  panel->scaleX(0.3f);
  panel->scaleY(0.3f);
  addChild(panel);
  auto in = std::make_shared<tween::TweenVars>();
  in->prop("alpha", 1).prop("scaleX", 1).prop("scaleY", 1).ease(tween::easing::BackOut::ease);
  // The callback holds the block weakly, so it does not itself keep the block alive; if the block
  // is gone by then, nothing is swapped.
  std::weak_ptr<lumen::display::DisplayObject> incoming = panel;
  in->onComplete(tween::core::TweenCallback::lambda([this, incoming] {
    if (auto next = incoming.lock()) switchPanelComplete(next);
  }));
  tween::RepeatTween::to(panel, SWITCH_TIME, in);
}

void UIBonusLocationMapPanel::switchPanelComplete(std::shared_ptr<lumen::display::DisplayObject> panel) {
  // The comparison keeps a block that is already the current one from being disposed and then
  // stored again.
  if (_panel && _panel != panel) {
    tween::RepeatTween::killTweensOf(tween::TweenTarget(_panel), false);
    _panel->removeFromParent();
    _panel->dispose();
  }
  _panel = std::move(panel);
}

void UIBonusLocationMapPanel::prepareForStarFromLevelAnimation(int newStars) {
  // The switch must be immediate: after an animated one starsPanel() would still look at the old
  // block and setNewStars would be skipped.
  switchToStarsPanel(false);
  if (auto* stars = starsPanel()) stars->setNewStars(newStars, false);
}

void UIBonusLocationMapPanel::finishStarFromLevelAnimation() {
  if (auto* stars = starsPanel()) stars->setNewStars(0, true);
  // Cancelling first leaves one pending check if this is called again within the half second. The
  // delay equals the time the bar takes to grow, so the full count is seen before the block
  // changes.
  game::Delayed::killCallsTo(game::Delayed::Callback0(this, &UIBonusLocationMapPanel::updatePanelAfterAnimation));
  game::Delayed::call0(0.5f, game::Delayed::Callback0(this, &UIBonusLocationMapPanel::updatePanelAfterAnimation));
}

void UIBonusLocationMapPanel::updatePanelAfterAnimation() {
  // If the bonus location is still closed, the stars block stays with its updated count.
  if (bonusLocationOpen()) switchToLevelsPanel(true);
}

void UIBonusLocationMapPanel::dispose() {
  // Withdrawn first, so that no delayed switch builds a new block in a disposed panel.
  game::Delayed::killCallsTo(game::Delayed::Callback0(this, &UIBonusLocationMapPanel::updatePanelAfterAnimation));
  if (_panel) {
    tween::RepeatTween::killTweensOf(tween::TweenTarget(_panel), false);
    _panel->dispose();
  }
  Sprite::dispose();
}

}  // namespace vantrel::ui::map
