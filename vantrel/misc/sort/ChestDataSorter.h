#pragma once
#include <variant>

#include "foundation/Value.h"
#include "foundation/misc/sort/ISorter.h"

namespace vantrel::game {
class StoneEffect;
class StoneType;
}  // namespace vantrel::game

namespace vantrel::misc::sort {

// A mixed list of stone kinds, stone effects and other values: the other
// values first, then the effects, then the kinds, each group by name.
// Within a group equal names never compare 0.
class ChestDataSorter
    : public ISorter<std::variant<const game::StoneType*, const game::StoneEffect*, foundation::Value>> {
 public:
  using Item = std::variant<const game::StoneType*, const game::StoneEffect*, foundation::Value>;
  int compare(const Item& a, const Item& b) override;
};

}  // namespace vantrel::misc::sort
