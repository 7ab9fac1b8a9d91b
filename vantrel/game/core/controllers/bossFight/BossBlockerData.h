#pragma once
#include <memory>
#include <optional>
#include <string>

#include "foundation/Object.h"

namespace vantrel::game {
class StoneEffect;
class StoneType;
}  // namespace vantrel::game

namespace vantrel::game::core::controllers::bossFight {

// The stone settings a boss blocker applies; each is applied only when set.
struct BossBlockerDataParams {
  std::optional<const StoneType*> stoneType;
  std::optional<const StoneEffect*> effect;
  std::optional<int> net;
  std::optional<int> amber;
  std::optional<int> sand;
  std::optional<int> ink;
  std::optional<int> inkElement;
  std::optional<int> level;
  std::optional<int> ice;
  std::optional<bool> mark;
  // Only regular stones take the settings.
  std::optional<bool> regularOnly;
};

// One blocker kind the boss spawns: its kind ("destroySand", "horn",
// "ink_element", "inkwell", "water" …) and the settings it puts on stones.
class BossBlockerData : public foundation::Object {
 public:
  std::string typeFill;
  BossBlockerDataParams params;
};

}  // namespace vantrel::game::core::controllers::bossFight
