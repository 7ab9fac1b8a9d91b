#pragma once
#include <memory>
#include <string>

#include "vantrel/windows/dialogItems/ItemCount.h"

namespace vantrel::ui {
class AtlasArray;
}

namespace vantrel::windows::dialogItems {

// A goal count: the icon is the goal icon table's texture for the goal id,
// taken from the board screen's atlas, with the table's star when the atlas
// lacks it.
class RequirementCount : public ItemCount {
 public:
  INJECT_DECLARE();
  static constexpr const char* ICON_NOT_FOUND = "Requirement icon not found name = ";

  RequirementCount();
  void updateIcon(const std::string& iconName) override;

  // The board screen's atlases, null (logged) when they are not loaded.
  static std::shared_ptr<ui::AtlasArray> uiAtlases();

 protected:
  explicit RequirementCount(Deferred d) : ItemCount(d) {}
};

// A goal count on its back, as the goal and level start dialogs list the
// goals: the icon is a texture name of the board screen's atlas as given.
class RequirementItemWithBack : public ItemCount {
 public:
  INJECT_DECLARE();
  static constexpr const char* TEMPLATE_NAME = "TargetItem.json";

  RequirementItemWithBack();
  void updateIcon(const std::string& iconName) override;
  std::string getTemplateName() const override { return TEMPLATE_NAME; }
};

}  // namespace vantrel::windows::dialogItems
