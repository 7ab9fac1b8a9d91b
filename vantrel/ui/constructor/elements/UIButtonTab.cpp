/*
 * Runs a group of tabs through one master tab. Tabs are first added to the master with
 * addOtherGroup, then start links them to it and makes the first choice. A tap on any linked tab
 * goes to the master's updateSelectedState, which updates the whole group and then calls the
 * change callback. Changes made in code take the same path without the callback.
 */
#include "vantrel/ui/constructor/elements/UIButtonTab.h"

#include "display/text/TextField.h"
#include "foundation/Cc.h"
#include "inject/reflection/ClassBuilder.h"

namespace vantrel::ui::constructor::elements {

INJECT_CLASS(UIButtonTab, "com.tramlo.vantrel.ui.constructor.elements.UIButtonTab",
             "com.tramlo.vantrel.ui.constructor.elements.UIButton", "{}")
    .ctor<>();

UIButtonTab::UIButtonTab() = default;

void UIButtonTab::dispose() {
  if (_clickListening) removeEventListener(TRIGGERED, lumen::events::EventListener(this, &UIButtonTab::onClick));
  _clickListening = false;
  _onChanged = nullptr;
  _otherButtons.clear();
  _buttonSelectedState.reset();
  _master = nullptr;
  UIButton::dispose();
}

void UIButtonTab::setTabButtonSelected(const std::shared_ptr<UIButtonTab>& selectedState) {
  _buttonSelectedState = selectedState;
  // The twin only shows the selected look, so a tap on the tab already chosen does not count as a
  // new choice.
  if (_buttonSelectedState) _buttonSelectedState->touchable = false;
}

void UIButtonTab::addOtherGroup(const std::shared_ptr<UIButtonTab>& button,
                                const std::shared_ptr<UIButtonTab>& selectedState) {
  _hasOtherButtons = true;
  _otherButtons.push_back(button);
  if (button) button->setTabButtonSelected(selectedState);
}

void UIButtonTab::start(bool isSelected, std::function<void()> onChanged) {
  if (!_hasOtherButtons) {
    Cc::error(SINGLE_TAB_ERROR);
    return;
  }
  _onChanged = std::move(onChanged);
  // The master goes to the front of its own list. The check keeps a second start from adding it
  // twice.
  if (_otherButtons.empty() || _otherButtons.front().lock().get() != this)
    _otherButtons.insert(_otherButtons.begin(), sharedFromThis<UIButtonTab>());
  for (const auto& each : _otherButtons) {
    auto tab = each.lock();
    if (!tab) continue;
    tab->_master = this;
    tab->addClickListener();
  }
  // When not selected, null matches no tab, so the group starts without a choice. The first choice
  // does not call onChanged.
  updateSelectedState(isSelected ? this : nullptr, true, false);
}

void UIButtonTab::updateSelectedState(UIButtonTab* tabToMakeSelected, bool updateOtherTabs, bool doInvokeCallback) {
  updateSelectedStateInternal(this == tabToMakeSelected);
  if (updateOtherTabs) {
    for (const auto& each : _otherButtons)
      if (auto tab = each.lock()) tab->updateSelectedStateInternal(tab.get() == tabToMakeSelected);
  }
  if (doInvokeCallback && _onChanged) _onChanged();
}

void UIButtonTab::updateSelectedStateInternal(bool isSelected) {
  _isSelected = isSelected;
  visible(!isSelected);
  if (_buttonSelectedState) _buttonSelectedState->visible(!visible());
}

void UIButtonTab::addClickListener() {
  // The flag keeps repeated starts from asking for the listener again.
  if (_clickListening) return;
  _clickListening = true;
  addEventListener(TRIGGERED, lumen::events::EventListener(this, &UIButtonTab::onClick));
}

void UIButtonTab::onClick(lumen::events::Event*) {
  if (_master) _master->updateSelectedState(this, true, true);
}

void UIButtonTab::isSelected(bool value) {
  if (value == _isSelected) return;
  _isSelected = value;
  // Before start there is no group, so only the flag is stored.
  if (!_master) return;
  UIButtonTab* target = this;
  if (!value) {
    const auto& tabs = _master->_otherButtons;
    target = nullptr;
    for (std::size_t i = 0; i < tabs.size(); ++i) {
      if (tabs[i].lock().get() != this) continue;
      // Deselecting a tab hands the choice to the next one, wrapping at the end: in a group of
      // three, index 2 gives (2 + 1) % 3 = 0.
      target = tabs[(i + 1) % tabs.size()].lock().get();
      break;
    }
    // Used when the next tab no longer exists or this tab is not in the list.
    if (!target && !tabs.empty()) target = tabs.front().lock().get();
  }
  _master->updateSelectedState(target, true, false);
}

void UIButtonTab::setLabels(const std::string& text) {
  setLabel(text);
  if (_buttonSelectedState) _buttonSelectedState->setLabel(text);
}

void UIButtonTab::setLabel(const std::string& text) {
  // The field is looked up on first use and then kept; without such a child the text is dropped
  // silently.
  if (!_tfLabel) _tfLabel = dynamic_cast<lumen::text::TextField*>(getChildByName(LABEL_NAME));
  if (_tfLabel) _tfLabel->text(text);
}

}  // namespace vantrel::ui::constructor::elements
