/*
 * Appends displays at a cursor into an array sized by initArray, which also resets the cursor, and
 * finds them by name.
 */
#include "animation/objects/SlotData.h"

#include "foundation/errors/ArgumentError.h"

namespace rig::objects {

void SlotData::addDisplayData(std::shared_ptr<DisplayData> display) {
  const auto at = static_cast<std::size_t>(_currentArrayIndex);
  if (!display || at >= _displayDataList.size()) throw foundation::errors::ArgumentError();
  _displayDataList[at] = std::move(display);
  // Moves on only after a successful store, so a rejected display leaves its place free.
  ++_currentArrayIndex;
}

DisplayData* SlotData::getDisplayData(const std::string& name) const {
  for (auto it = _displayDataList.rbegin(); it != _displayDataList.rend(); ++it)
    if (*it && (*it)->name == name) return it->get();
  return nullptr;
}

}  // namespace rig::objects
