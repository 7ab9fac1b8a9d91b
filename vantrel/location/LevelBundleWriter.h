#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <string_view>

#include "foundation/Value.h"

namespace vantrel::location {

// Builds a location's level bundle: a zip of level files
// ("level_<n>_ab<group>.xml") and, when given, the table of level kinds.
class LevelBundleWriter {
 public:
  explicit LevelBundleWriter(std::string salt);

  // Writes the level file with its check value.
  void addLevel(std::int32_t level, std::int32_t testGroup, std::string_view body);
  // An entry exactly as given (no check value added).
  void addEntry(std::string name, std::string content);
  // The table of level kinds, keyed by entry name without ".xml".
  void setDetails(const foundation::Value& details);

  // The zip archive's bytes; entries in name order, so the same input
  // always gives the same bytes. Throws foundation::errors::Error when the
  // archive cannot be built.
  std::string bytes() const;
  // Writes bytes() to the file; false when the file cannot be written.
  bool save(const std::string& path) const;

 private:
  std::string _salt;
  std::map<std::string, std::string> _entries;
};

}  // namespace vantrel::location
