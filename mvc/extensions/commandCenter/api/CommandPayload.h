#pragma once
#include <optional>
#include <vector>

#include "foundation/Value.h"

namespace inject::reflection {
class ClassInfo;
}

namespace mvc::extensions::commandCenter::api {

// Values made injectable while a trigger's commands are created, each under
// the class at the same position.
class CommandPayload {
 public:
  using ClassList = std::vector<const inject::reflection::ClassInfo*>;

  CommandPayload() = default;
  CommandPayload(std::optional<foundation::ValueArray> values, std::optional<ClassList> classes);

  const std::optional<foundation::ValueArray>& values() const { return _values; }
  const std::optional<ClassList>& classes() const { return _classes; }
  // The number of classes.
  std::size_t length() const { return _classes ? _classes->size() : 0; }
  // Both lists given, not empty and of one length.
  bool hasPayload() const;
  CommandPayload& addPayload(const foundation::Value& payloadValue, const inject::reflection::ClassInfo* payloadClass);

 private:
  std::optional<foundation::ValueArray> _values;
  std::optional<ClassList> _classes;
};

}  // namespace mvc::extensions::commandCenter::api
