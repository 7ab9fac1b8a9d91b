/*
 * Draws one goal as an icon with a counter and moves it on to a done state. The constructor loads
 * the template, and onUIInitialized sets what is visible at first and draws text and icon. Later
 * changes come through count(value), which stores the number, rewrites the text, pulses the icon
 * and, at the target, swaps the counter for the check mark. Spreading goals run down to zero,
 * others run up to the requirement's count. Once the done flag is set, both count and text stay
 * frozen.
 */
#include "pollek/ui/field/PollekRequirementsPanelItem.h"

#include <algorithm>
#include <exception>

#include "display/display/DisplayObjectContainer.h"
#include "display/display/Image.h"
#include "display/text/TextField.h"
#include "display/tween/RepeatTween.h"
#include "display/tween/RepeatTweenVars.h"
#include "display/tween/easing/Power1.h"
#include "foundation/Cc.h"
#include "inject/reflection/ClassBuilder.h"
#include "vantrel/game/requirements/LevelRequirement.h"
#include "vantrel/loader/CoreLoaderBase.h"
#include "vantrel/ui/AtlasArray.h"
#include "vantrel/ui/field/lumenImp/RequirementsIconsHelper.h"

namespace pollek::ui::field {

// The arguments must be string literals, since the JSON is formed by joining adjacent literals.
#define ITEM_IG(field, path, type) \
  R"({"name":")" field R"(","metadata":[{"name":"IG","value":[{"key":"name","value":")" path R"("}]}],"type":")" type R"("})"

// Each variable named in the JSON has a .field call of the same name below, and the constructor
// types follow the order in .ctor, so change both sides together.
INJECT_CLASS(PollekRequirementsPanelItem, "com.tramlo.pollek.ui.field.PollekRequirementsPanelItem",
             "com.tramlo.vantrel.ui.constructor.UIConstructor",
             R"({"ctor":[{"type":"com.tramlo.vantrel.game.requirements.LevelRequirement","optional":false},)"
             R"({"type":"Boolean","optional":true}],"vars":[)" ITEM_IG("_tfCount", "tfCount", "lumen.text.TextField")
             "," ITEM_IG("_iconContainer", "ContainerItem", "lumen.display.DisplayObjectContainer")
             "," ITEM_IG("_checkContainer", "ItemDoneBg", "lumen.display.DisplayObject")
             "," ITEM_IG("_countContainer", "CountItemBg", "lumen.display.DisplayObject") "]}")
    .ctor<std::shared_ptr<vantrel::game::requirements::LevelRequirement>, bool>()
    .field("_tfCount", &PollekRequirementsPanelItem::_tfCount)
    .field("_iconContainer", &PollekRequirementsPanelItem::_iconContainer)
    .field("_checkContainer", &PollekRequirementsPanelItem::_checkContainer)
    .field("_countContainer", &PollekRequirementsPanelItem::_countContainer);

#undef ITEM_IG

using vantrel::loader::CoreLoaderBase;

PollekRequirementsPanelItem::PollekRequirementsPanelItem(std::shared_ptr<Requirement> requirement,
                                                         bool isInvisibleCounter)
    : _requirement(std::move(requirement)), _isInvisibleCounter(isInvisibleCounter) {
  // A spreading goal of 5 starts at 5; any other goal, or a null requirement, starts at 0. It is
  // set ahead of the build because updateText reads it.
  _curCount = _requirement && _requirement->isSpreading() ? _requirement->getCount() : 0;
  // A board screen without its goal template still plays: the item stays empty.
  try {
    setAtlases(CoreLoaderBase::UI_ATLAS);
    // Virtual calls in a constructor resolve to this class, so a subclass's templateName is not
    // used here.
    _template = getTemplateData(CoreLoaderBase::UI, templateName());
    buildOrUpdateUI(_template);
  } catch (const std::exception& e) {
    Cc::errorch("UI", std::string("Goal item not built: ") + e.what());
  }
}

PollekRequirementsPanelItem::~PollekRequirementsPanelItem() = default;

void PollekRequirementsPanelItem::dispose() {
  // Tweens on the icon are stopped while the pointer to it is still held, before the base class
  // disposes the UI.
  if (_icon) tween::RepeatTween::killTweensOf(tween::TweenTarget(_icon), false);
  _iconTween.reset();
  _iconTweenOf = nullptr;
  UIConstructor::dispose();
}

void PollekRequirementsPanelItem::onUIInitialized() {
  if (_checkContainer) _checkContainer->visible(false);
  if (_isInvisibleCounter) {
    if (_tfCount) _tfCount->visible(false);
    if (_countContainer) _countContainer->visible(false);
  }
  updateView();
}

// For a non-spreading goal of 10, a value of 12 is cut to 10, the text empties and the item is
// marked done. For a spreading goal, going from 1 to 0 does the same. An unchanged value triggers
// no redraw or pulse.
int PollekRequirementsPanelItem::count(int value) {
  if (_coompleted || !_requirement) return _curCount;
  const bool spreading = _requirement->isSpreading();
  if (!spreading) value = std::min(value, _requirement->getCount());
  if (value != _curCount) {
    _curCount = value;
    // Must run before showCheckAnimation, whose done flag turns updateText into a no-op.
    updateText();
    showAnimation();
    if ((spreading && _curCount == 0) || (!spreading && _curCount == _requirement->getCount())) showCheckAnimation();
  }
  return _curCount;
}

void PollekRequirementsPanelItem::updateView() {
  updateText();
  updateIcon();
}

void PollekRequirementsPanelItem::showAnimation() {
  if (!_icon) return;
  // The tween is reused only for the icon it was made for; updateIcon replaces the icon, and the
  // next pulse then needs a new tween.
  if (_iconTween && _iconTweenOf == _icon.get()) {
    _iconTween->restart();
    return;
  }
  if (_iconTween) _iconTween->kill();
  auto vars = std::make_shared<tween::RepeatTweenVars>();
  vars->yoyo(true);
  // One repeat with yoyo plays the growth backwards, so a pulse takes 0.2 s up to 1.2 and 0.2 s
  // back.
  vars->setRepeat(1);
  vars->prop("scaleX", 1.2f).prop("scaleY", 1.2f).ease(tween::easing::Power1::easeOut);
  _iconTween = tween::RepeatTween::to(_icon, 0.2f, vars);
  _iconTweenOf = _icon.get();
}

void PollekRequirementsPanelItem::showCheckAnimation() {
  if (_coompleted) return;
  if (_tfCount) _tfCount->visible(false);
  if (_countContainer) _countContainer->visible(false);
  // With an invisible counter the check mark stays hidden too, yet the goal still counts as
  // completed.
  if (_checkContainer && !_isInvisibleCounter) _checkContainer->visible(true);
  _coompleted = true;
}

void PollekRequirementsPanelItem::updateText() {
  if (_coompleted || !_requirement) return;
  // Refreshed even when the template has no text field, so getNeed still answers the current
  // count.
  _needCount = _requirement->getCount();
  if (!_tfCount) return;
  if (_requirement->isSpreading())
    _tfCount->text(_curCount == 0 ? std::string() : std::to_string(_curCount));
  else
    _tfCount->text(_curCount == _needCount ? std::string() : std::to_string(_needCount - _curCount));
}

// The old icon goes first, so an early return below leaves the item with no icon rather than an
// outdated one.
void PollekRequirementsPanelItem::updateIcon() {
  if (_icon) {
    _icon->removeFromParent(true);
    _icon.reset();
  }
  if (!_requirement || !_atlases || !_iconContainer) return;
  using vantrel::ui::field::lumenImp::RequirementsIconsHelper;
  const std::string name = RequirementsIconsHelper::getIcon(*_requirement);
  auto texture = _atlases->getTexture(name, true);
  if (!texture) {
    // An unknown icon name falls back to the default picture, and the log keeps the name that was
    // asked for.
    texture = _atlases->getTexture(RequirementsIconsHelper::DEFAULT_ICON, true);
    Cc::error(std::string(ICON_NOT_FOUND) + name);
  }
  if (!texture) return;
  _icon = std::make_shared<lumen::display::Image>(texture);
  _icon->alignPivot();
  _iconContainer->addChild(_icon);
}

}  // namespace pollek::ui::field
