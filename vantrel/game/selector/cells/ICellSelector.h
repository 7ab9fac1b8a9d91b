#pragma once
#include <cstdint>

#include "vantrel/game/selector/ICellStoneSelector.h"

namespace vantrel::game {
class GameCell;
}

namespace vantrel::game::selector::cells {

// What a cell shows a selection at a glance: a bit per layer level.
namespace traits {
inline constexpr std::uint64_t ICE_1 = std::uint64_t{1} << 0;
inline constexpr std::uint64_t ICE_2 = std::uint64_t{1} << 1;
inline constexpr std::uint64_t ICE_3 = std::uint64_t{1} << 2;
inline constexpr std::uint64_t PUDDLE = std::uint64_t{1} << 3;
inline constexpr std::uint64_t INK = std::uint64_t{1} << 4;
// The cell's colour: none, light or dark.
inline constexpr std::uint64_t NO_COLOR = std::uint64_t{1} << 5;
inline constexpr std::uint64_t LIGHT = std::uint64_t{1} << 6;
inline constexpr std::uint64_t DARK = std::uint64_t{1} << 7;
}  // namespace traits

// Accepts or rejects a cell. The board's walks hand it every cell of the
// range, null cells included: a selector meant for real cells tests isNull.
class ICellSelector : public ICellStoneSelector {
 public:
  virtual bool check(GameCell* cell) = 0;
  // The traits of which an accepted cell shows at least one, or 0 when the
  // check cannot say: a board whose cells show none of them gives nothing.
  virtual std::uint64_t neededCellTraits() const { return 0; }
};

}  // namespace vantrel::game::selector::cells
