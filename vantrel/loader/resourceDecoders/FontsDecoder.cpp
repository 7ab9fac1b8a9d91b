/*
 * Wraps the item as a bundle and passes it on within the call; nothing is kept here but the
 * cleared error.
 */
#include "vantrel/loader/resourceDecoders/FontsDecoder.h"

#include "vantrel/loader/IAssetWrapper.h"
#include "vantrel/ui/BitmapFontsManager.h"

namespace vantrel::loader::resourceDecoders {

void FontsDecoder::decode(const foundation::Value& item, const std::string& libId) {
  _lastError.clear();
  ui::BitmapFontsManager::getInstance()->initAllFontsFromAsset(getAssetWrapper(item, libId));
}

}  // namespace vantrel::loader::resourceDecoders
