/*
 * Holds the five built-in effects in one static block and builds further ones at run time. The
 * built-in names are views of literals and their counter key stays null; a run-time instance owns
 * its texts on the heap and points into them.
 */
#include "vantrel/game/PrepareEffect.h"

#include <utility>

namespace vantrel::game {

struct PrepareEffectStorage {
  static constexpr std::string_view NAMES[PrepareEffect::COUNT] = {"net_1", "amber", "ink_element", "sand", "triger"};

  PrepareEffect items[PrepareEffect::COUNT];

  constexpr PrepareEffectStorage() {
    for (int i = 0; i < PrepareEffect::COUNT; ++i) items[i]._name = NAMES[i];
  }
};

namespace {
// Never destroyed, so the instances stay readable from other files' destructors.
union StorageHolder {
  PrepareEffectStorage value;
  constexpr StorageHolder() : value() {}
  ~StorageHolder() {}
};
constinit StorageHolder holder;
PrepareEffectStorage& storage = holder.value;
}  // namespace

// The indices follow the order of NAMES.
const PrepareEffect* const PrepareEffect::NET = &storage.items[0];
const PrepareEffect* const PrepareEffect::AMBER = &storage.items[1];
const PrepareEffect* const PrepareEffect::INK_ELEMENT = &storage.items[2];
const PrepareEffect* const PrepareEffect::SAND = &storage.items[3];
const PrepareEffect* const PrepareEffect::TRIGER = &storage.items[4];

PrepareEffect::PrepareEffect(std::string name, std::optional<std::string> counterKey)
    : _ownName(std::make_unique<const std::string>(std::move(name))) {
  // The view has to look at the heap copy, as the parameter is moved from and ends with the call.
  _name = *_ownName;
  if (counterKey) {
    _ownCounterKey = std::make_unique<const std::string>(std::move(*counterKey));
    _counterKey = _ownCounterKey->c_str();
  }
}

}  // namespace vantrel::game
