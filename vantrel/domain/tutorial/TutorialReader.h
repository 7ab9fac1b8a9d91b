#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "foundation/Value.h"

namespace vantrel::domain::tutorial {

// Reads one JSON object of the tutorial configuration. A value of the wrong
// kind reads as absent and is logged with the path of the entry, so one bad
// key never keeps the rest of the configuration from loading.
class TutorialReader {
 public:
  static constexpr const char* CHANNEL = "Tutorial";

  TutorialReader(const foundation::Value& object, std::string path) : _object(object), _path(std::move(path)) {}

  const foundation::Value& object() const { return _object; }
  const std::string& path() const { return _path; }
  bool has(const char* key) const;

  std::int32_t integer(const char* key, std::int32_t absent = 0);
  bool flag(const char* key);
  float number(const char* key, float absent = 0);
  std::optional<std::string> text(const char* key);
  // The sub-object, or none (absent, null, or logged when of another kind).
  foundation::Value map(const char* key);
  foundation::Value list(const char* key);
  std::string child(const char* key) const { return _path + "." + key; }

  // Logs a value that cannot be read; the path names the entry.
  static void reject(const std::string& path, const char* what);

 private:
  const foundation::Value* present(const char* key) const;

  const foundation::Value& _object;
  std::string _path;
};

}  // namespace vantrel::domain::tutorial
