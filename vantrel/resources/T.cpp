#include "vantrel/resources/T.h"

#include <utility>

namespace vantrel::resources {

std::map<std::string, std::string>& T::texts() {
  static std::map<std::string, std::string> map;
  return map;
}

std::string T::domainText(const std::string& domain, const std::string& id, const foundation::Value& parameters) {
  const std::string full = domain + "_" + id;
  auto it = texts().find(full);
  if (it == texts().end()) it = texts().find("common_" + id);
  if (it == texts().end()) return full;
  std::string text = it->second;
  if (parameters.isArray()) {
    for (std::size_t i = 0; i < parameters.size(); ++i) {
      // Appended piece by piece: GCC 12 at -O3 warns falsely (-Wrestrict)
      // inside std::string's insert for a literal + a temporary string.
      std::string mark = "{";
      mark += std::to_string(i);
      mark += '}';
      const std::string value = parameters[i].toString();
      for (std::size_t at = text.find(mark); at != std::string::npos; at = text.find(mark, at + value.size()))
        text.replace(at, mark.size(), value);
    }
  }
  return text;
}

void T::setText(const std::string& fullId, std::string text) { texts()[fullId] = std::move(text); }

void T::clear() { texts().clear(); }

}  // namespace vantrel::resources
