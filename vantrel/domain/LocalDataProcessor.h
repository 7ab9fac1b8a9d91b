#pragma once
#include <optional>
#include <string>

#include "foundation/Value.h"

namespace vantrel::domain {

// The saved-reply store: replies of selected server calls kept on the
// device with a check value over a salt and their JSON, read back verified,
// with the packaged copies as a fallback before anything was saved.
class LocalDataProcessor {
 public:
  LocalDataProcessor() = delete;

  static constexpr const char* DOMAIN_COMMANDS = "commands";
  static constexpr const char* DOMAIN_LEVELS = "levels";

  // The salt of every check value; the same in the packaged copies.
  static const std::string& KEY();
  static bool enabled;

  // The verified reply map, or none.
  static foundation::Value getSavedResponse(const std::string& commandName);
  static void updateSavedResponse(const std::string& commandName, const foundation::Value& response);
  // Unchecked reads of the saved file or the packaged copy.
  static foundation::Value forceGetResponse(const std::string& commandName, bool embed);
  static std::optional<std::string> forceGetRawResponce(const std::string& commandName, bool embed);
  static std::string calcKey(const std::string& data);
  static void resetCache();

  // A JSON text that is an object, as a map; none otherwise.
  static foundation::Value jsonToDictionary(const std::string& json);
};

}  // namespace vantrel::domain
