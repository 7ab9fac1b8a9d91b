#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "vantrel/ui/constructor/elements/UIButton.h"

namespace vantrel::ui::constructor::elements {

// One tab of a group of which exactly one (or, before a choice, none) is
// selected; the selected tab gives way on screen to its untouchable twin.
// The group lives on its master tab: the list of tabs and the change callback.
class UIButtonTab : public UIButton {
 public:
  INJECT_DECLARE();
  static constexpr const char* SINGLE_TAB_ERROR = "UIButtonTab.start() - no sense in using a single TabButton...";

  UIButtonTab();

  virtual void start(bool isSelected, std::function<void()> onChanged);
  virtual void updateSelectedState(UIButtonTab* tabToMakeSelected, bool updateOtherTabs, bool doInvokeCallback);
  virtual void updateSelectedStateInternal(bool isSelected);
  virtual void addClickListener();
  virtual void onClick(lumen::events::Event* event);
  virtual bool isSelected() const { return _isSelected; }
  virtual void isSelected(bool value);
  virtual void setTabButtonSelected(const std::shared_ptr<UIButtonTab>& selectedState);
  virtual void addOtherGroup(const std::shared_ptr<UIButtonTab>& button, const std::shared_ptr<UIButtonTab>& selectedState);
  virtual void setLabels(const std::string& text);
  virtual void setLabel(const std::string& text);

  void dispose() override;

  UIButtonTab* selectedTwin() const { return _buttonSelectedState.get(); }
  UIButtonTab* master() const { return _master; }

 protected:
  std::shared_ptr<UIButtonTab> _buttonSelectedState;
  // Every tab of the group, on the master only; the master holds its tabs
  // (itself included, as a weak link, so the group never keeps itself alive).
  std::vector<std::weak_ptr<UIButtonTab>> _otherButtons;
  bool _hasOtherButtons = false;
  lumen::text::TextField* _tfLabel = nullptr;
  std::function<void()> _onChanged;
  UIButtonTab* _master = nullptr;
  bool _isSelected = false;
  bool _clickListening = false;
};

}  // namespace vantrel::ui::constructor::elements
