#pragma once
#include <map>
#include <string>

#include "foundation/Value.h"

namespace vantrel::resources {

// Texts in the player's language, by domain and id. The language files are
// loaded by the resource catalogue; until then (and in tests) texts are set
// directly.
class T {
 public:
  T() = delete;

  // The text of domain + "_" + id, else of "common_" + id, with "{0}",
  // "{1}", ... replaced by the parameters; domain + "_" + id when neither
  // exists.
  static std::string domainText(const std::string& domain, const std::string& id,
                                const foundation::Value& parameters = foundation::Value());
  static void setText(const std::string& fullId, std::string text);
  static void clear();

 private:
  static std::map<std::string, std::string>& texts();
};

}  // namespace vantrel::resources
