/*
 * Holds the two parallel lists of a payload, values and classes, and tells whether they can be
 * paired up by position.
 */
#include "mvc/extensions/commandCenter/api/CommandPayload.h"

namespace mvc::extensions::commandCenter::api {

CommandPayload::CommandPayload(std::optional<foundation::ValueArray> values, std::optional<ClassList> classes)
    : _values(std::move(values)), _classes(std::move(classes)) {}

// CommandExecutor dereferences both lists and indexes the values by class position, so it relies
// on this check before mapping a payload.
bool CommandPayload::hasPayload() const {
  return _values && _classes && !_values->empty() && _values->size() == _classes->size();
}

// Creates whichever list is missing and then adds to both, so lists of equal length stay equal. If
// two values were given without classes, one call leaves three values against one class, and
// hasPayload stays false.
CommandPayload& CommandPayload::addPayload(const foundation::Value& payloadValue,
                                           const inject::reflection::ClassInfo* payloadClass) {
  if (!_values) _values.emplace();
  if (!_classes) _classes.emplace();
  _values->push_back(payloadValue);
  _classes->push_back(payloadClass);
  return *this;
}

}  // namespace mvc::extensions::commandCenter::api
