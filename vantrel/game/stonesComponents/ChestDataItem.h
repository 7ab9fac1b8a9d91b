#pragma once
#include <string>
#include <variant>

#include "foundation/Object.h"

namespace vantrel::game {
class StoneEffect;
class StoneType;
}  // namespace vantrel::game

namespace vantrel::game::stonesComponents {

// One thing a chest hands out. So far only the fields the stone rules copy
// onto a board copy; reading it from level data comes with the chest reader.
class ChestDataItem : public foundation::Object {
 public:
  // What `key` resolves to: a stone kind, an effect, or the key text itself.
  using Data = std::variant<std::string, const StoneType*, const StoneEffect*>;

  std::string key;
  Data data;
  int chance = 0;
  int count = 0;
  int level = 0;
  int needCount = 0;
  int spawnedCount = 0;
};

}  // namespace vantrel::game::stonesComponents
