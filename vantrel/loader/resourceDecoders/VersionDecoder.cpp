/*
 * Parses the manifest and hands the outcome to the configuration, whether or not the parsing
 * worked.
 */
#include "vantrel/loader/resourceDecoders/VersionDecoder.h"

#include <exception>
#include <string>

#include "foundation/Cc.h"
#include "foundation/misc/JsonExtension.h"
#include "vantrel/ApplicationConfig.h"

namespace vantrel::loader::resourceDecoders {

void VersionDecoder::decode(const foundation::Value& item, const std::string& libId) {
  foundation::Value map;
  try {
    map = misc::JsonExtension::jsonToDictionary(item.isString() ? item.asString() : std::string());
  } catch (const std::exception& e) {
    Cc::errorch("CoreResourceLoader", "Version manifest ", libId, " unreadable: ", e.what());
  }
  // Called after a failed parse too, with map still a default Value; skipping it then would leave
  // the previous configuration in place.
  ApplicationConfig::getInstance()->versionsFactory().setConfiguration(map);
  // The count is logged only for a map, as asMap() needs one.
  if (map.isMap())
    Cc::logch("CoreResourceLoader", "Version manifest " + libId + ": " + std::to_string(map.asMap().keys().size()) +
                                        " libraries");
}

}  // namespace vantrel::loader::resourceDecoders
