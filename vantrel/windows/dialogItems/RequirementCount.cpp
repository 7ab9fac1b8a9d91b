/*
 * Shows goal counts with icons from the UI atlas instead of the dialogs' atlas that the templates
 * are built with. Both classes inherit setContent and replace only updateIcon: one translates the
 * goal id through the icon table and has a default icon, the other uses the name as it is.
 */
#include "vantrel/windows/dialogItems/RequirementCount.h"

#include <exception>

#include "foundation/Cc.h"
#include "inject/reflection/ClassBuilder.h"
#include "vantrel/loader/CoreLoaderBase.h"
#include "vantrel/ui/AtlasArray.h"
#include "vantrel/ui/AtlasManager.h"
#include "vantrel/ui/field/lumenImp/RequirementsIconsHelper.h"

namespace vantrel::windows::dialogItems {

INJECT_CLASS(RequirementCount, "com.tramlo.vantrel.windows.dialogItems.RequirementCount",
             "com.tramlo.vantrel.windows.dialogItems.ItemCount", nullptr)
    .ctor<>();

INJECT_CLASS(RequirementItemWithBack, "com.tramlo.vantrel.windows.dialogItems.RequirementItemWithBack",
             "com.tramlo.vantrel.windows.dialogItems.ItemCount", nullptr)
    .ctor<>();

using loader::CoreLoaderBase;
using ui::field::lumenImp::RequirementsIconsHelper;

// Deferred skips the base's own build, so the template is built once, here.
RequirementCount::RequirementCount() : ItemCount(Deferred{}) { build(CoreLoaderBase::DIALOGS_ATLAS); }

// Turns a throwing lookup into null, so callers need only a null test.
std::shared_ptr<ui::AtlasArray> RequirementCount::uiAtlases() {
  try {
    return ui::AtlasManager::getInstance()->getAtlases(CoreLoaderBase::UI_ATLAS);
  } catch (const std::exception& e) {
    Cc::errorch("UI", e.what());
    return nullptr;
  }
}

// Tries the table's texture, then the default icon. Without atlases both are skipped and placeIcon
// receives null, which clears the icon.
void RequirementCount::updateIcon(const std::string& iconName) {
  auto atlases = uiAtlases();
  const std::string name = RequirementsIconsHelper::getIconByName(iconName);
  auto texture = atlases ? atlases->getTexture(name, true) : nullptr;
  if (!texture) {
    Cc::error(std::string(ICON_NOT_FOUND) + iconName);
    if (atlases) texture = atlases->getTexture(RequirementsIconsHelper::DEFAULT_ICON, true);
  }
  placeIcon(texture);
}

// The build runs in this body because getTemplateName answers TargetItem.json only from here on.
RequirementItemWithBack::RequirementItemWithBack() : ItemCount(Deferred{}) { build(CoreLoaderBase::DIALOGS_ATLAS); }

void RequirementItemWithBack::updateIcon(const std::string& iconName) {
  auto atlases = RequirementCount::uiAtlases();
  auto texture = atlases ? atlases->getTexture(iconName, true) : nullptr;
  // No table here: the caller names the texture; one the atlas lacks leaves
  // the item without an icon.
  if (!texture) Cc::errorch("UI", ItemCount::ICON_NOT_FOUND + iconName);
  placeIcon(texture);
}

}  // namespace vantrel::windows::dialogItems
