/*
 * Clears the last refusal, wraps the item as a bundle and hands it to the shared template manager,
 * all within the call.
 */
#include "vantrel/loader/resourceDecoders/UITemplateDecoder.h"

#include "vantrel/loader/IAssetWrapper.h"
#include "vantrel/ui/UITemplateManager.h"

namespace vantrel::loader::resourceDecoders {

void UITemplateDecoder::decode(const foundation::Value& item, const std::string& libId) {
  _lastError.clear();
  ui::UITemplateManager::getInstance()->registerTemplateLibAsset(getAssetWrapper(item, libId), libId);
}

}  // namespace vantrel::loader::resourceDecoders
