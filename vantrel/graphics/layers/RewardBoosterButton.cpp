/*
 * Builds a button from a named template and hands it out even when the build fails, so callers
 * must be ready for a null getBoosterButton.
 */
#include "vantrel/graphics/layers/RewardBoosterButton.h"

#include <exception>

#include "foundation/Cc.h"
#include "inject/reflection/ClassBuilder.h"
#include "vantrel/booster/BoosterButton.h"
#include "vantrel/graphics/layers/RewardEffectsLayer.h"
#include "vantrel/ui/UITemplateManager.h"

namespace vantrel::graphics::layers {

// The name in the data, BoosterButton, is the template item meant for _button; renaming either
// side alone breaks the binding.
INJECT_CLASS(RewardBoosterButton, "com.tramlo.vantrel.graphics.layers.RewardBoosterButton",
             "com.tramlo.vantrel.ui.constructor.UIConstructor",
             R"({"vars":[{"name":"_button","metadata":[{"name":"IG","value":[{"key":"name","value":"BoosterButton"}]}],)"
             R"("type":"com.tramlo.vantrel.booster.BoosterButton"}]})")
    .ctor<>()
    .field("_button", &RewardBoosterButton::_button);

RewardBoosterButton::RewardBoosterButton() = default;
RewardBoosterButton::~RewardBoosterButton() = default;

std::shared_ptr<RewardBoosterButton> RewardBoosterButton::create(const std::string& templateName) {
  auto button = std::make_shared<RewardBoosterButton>();
  button->_templateName = templateName;
  try {
    // The atlas is set before the build, and if that throws the build is skipped. templateName is
    // already stored by then, so it can be read after a failure too.
    button->setAtlases("UI_ATLAS");
    button->buildOrUpdateUI(
        ui::UITemplateManager::getInstance()->getTemplateData(RewardEffectsLayer::TEMPLATE_LIBRARY, templateName));
  } catch (const std::exception& e) {
    Cc::errorch(RewardEffectsLayer::LOG_CHANNEL, "No booster button " + templateName + ": " + e.what());
  }
  return button;
}

}  // namespace vantrel::graphics::layers
