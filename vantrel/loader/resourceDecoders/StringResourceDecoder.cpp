/*
 * Clears the last refusal and passes the item on as it came, without checking that it is text.
 */
#include "vantrel/loader/resourceDecoders/StringResourceDecoder.h"

#include "vantrel/loader/AssetManager.h"

namespace vantrel::loader::resourceDecoders {

void StringResourceDecoder::decode(const foundation::Value& item, const std::string& libId) {
  _lastError.clear();
  AssetManager::addObject(libId, item);
}

}  // namespace vantrel::loader::resourceDecoders
