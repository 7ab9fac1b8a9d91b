/*
 * Parses the text and registers the outcome under the id, with parse errors caught here.
 */
#include "vantrel/loader/resourceDecoders/JsonResourceDecoder.h"

#include <exception>

#include "foundation/misc/JsonExtension.h"
#include "vantrel/loader/AssetManager.h"

namespace vantrel::loader::resourceDecoders {

void JsonResourceDecoder::decode(const foundation::Value& item, const std::string& libId) {
  _lastError.clear();
  foundation::Value map;
  try {
    map = misc::JsonExtension::jsonToDictionary(item.isString() ? item.asString() : std::string());
  } catch (const std::exception& e) {
    refuse("JSON " + libId + " unreadable: " + e.what());
  }
  // Reached after a refusal too: map is then still a default Value, and lastError() holds the
  // reason.
  AssetManager::addObject(libId, map);
}

}  // namespace vantrel::loader::resourceDecoders
