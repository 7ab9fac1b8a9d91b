/*
 * Builds a small sign from a UI template in its constructor, fills in its translated title once
 * the template is bound, and opens a dialog on a tap.
 */
#include "vantrel/ui/map/ComingSoonPanel.h"

#include <exception>
#include <string>

#include "display/text/TextField.h"
#include "foundation/Cc.h"
#include "inject/reflection/ClassBuilder.h"
#include "vantrel/domain/M3Repository.h"
#include "vantrel/loader/CoreLoaderBase.h"
#include "vantrel/resources/T.h"
#include "vantrel/windows/dialogManager/DialogManager.h"

namespace vantrel::ui::map {

INJECT_CLASS(ComingSoonPanel, "com.tramlo.vantrel.ui.map.ComingSoonPanel", "com.tramlo.vantrel.ui.constructor.UIConstructor",
             R"({"vars":[{"name":"_tfTitle","metadata":[{"name":"IG","value":[{"key":"name","value":"tfTitle"}]}],)"
             R"("type":"lumen.text.TextField"}]})")
    .ctor<>()
    .field("_tfTitle", &ComingSoonPanel::_tfTitle);

ComingSoonPanel::ComingSoonPanel() {
  // A failed build is logged and goes no further, so the object still gets made, though without
  // its finished content.
  try {
    setAtlases(loader::CoreLoaderBase::UI_ATLAS);
    buildOrUpdateUI(getTemplateData(loader::CoreLoaderBase::UI, TEMPLATE));
  } catch (const std::exception& e) {
    Cc::errorch("UI", std::string("Coming soon sign not built: ") + e.what());
  }
}

ComingSoonPanel::~ComingSoonPanel() = default;

void ComingSoonPanel::onUIInitialized() {
  UIConstructor::onUIInitialized();
  // The title is bound from the template and is null when nothing was bound.
  if (_tfTitle) _tfTitle->text(resources::T::text("comingSoonDialog_txtTitle"));
  initTouch(false);
}

void ComingSoonPanel::triggered() {
  auto* repository = domain::M3Repository::getInstance();
  // Without a repository or a dialog manager the tap does nothing.
  if (auto* dialogs = repository ? repository->dialogManager() : nullptr) dialogs->createWindow(DIALOG);
}

}  // namespace vantrel::ui::map
