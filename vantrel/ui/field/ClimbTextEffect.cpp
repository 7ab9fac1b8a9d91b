/*
 * Builds a small label from a template in its constructor, then writes the count and colour into
 * it. Failures derived from std::exception are logged, so the object still comes into being.
 */
#include "vantrel/ui/field/ClimbTextEffect.h"

#include <exception>
#include <string>

#include "display/text/TextField.h"
#include "foundation/Cc.h"
#include "inject/reflection/ClassBuilder.h"
#include "vantrel/loader/CoreLoaderBase.h"

namespace vantrel::ui::field {

// Registered without a constructor entry, since the only one needs a count.
INJECT_CLASS(ClimbTextEffect, "com.tramlo.vantrel.ui.field.ClimbTextEffect",
             "com.tramlo.vantrel.ui.constructor.UIConstructor", "{}");

ClimbTextEffect::ClimbTextEffect(int count) {
  using loader::CoreLoaderBase;
  try {
    setAtlases(CoreLoaderBase::DIALOGS_ATLAS);
  } catch (const std::exception& e) {
    // Its template holds only text: it builds without the atlas.
    Cc::errorch("UI", std::string("Climb label without its atlas: ") + e.what());
  }
  try {
    buildOrUpdateUI(getTemplateData(CoreLoaderBase::DIALOGS, TEMPLATE_NAME));
  } catch (const std::exception& e) {
    Cc::errorch("UI", std::string("Climb label not built: ") + e.what());
    // Without the template there is no label to fill.
    return;
  }
  auto* label = dynamic_cast<lumen::text::TextField*>(getNamedObject(LABEL_PATH));
  if (!label) return;
  // The minus is always added, so a count of 5 reads "-5"; pass the amount as a positive number.
  label->text("-" + std::to_string(count));
  label->color(LABEL_COLOR);
}

}  // namespace vantrel::ui::field
