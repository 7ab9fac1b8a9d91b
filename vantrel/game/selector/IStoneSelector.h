#pragma once
#include <cstdint>

#include "vantrel/game/selector/ICellStoneSelector.h"

namespace vantrel::game {
class GameCell;
class GameStone;
}  // namespace vantrel::game

namespace vantrel::game::selector {

// What a stone shows a selection at a glance: a bit per kind (by id, both the
// stored and the relative kind) and a bit per layer or effect below.
namespace traits {
inline constexpr int KIND_BITS = 48;
inline constexpr std::uint64_t kind(int id) { return std::uint64_t{1} << id; }
inline constexpr std::uint64_t NET = std::uint64_t{1} << (KIND_BITS + 0);
inline constexpr std::uint64_t AMBER = std::uint64_t{1} << (KIND_BITS + 1);
inline constexpr std::uint64_t SAND = std::uint64_t{1} << (KIND_BITS + 2);
inline constexpr std::uint64_t INK_ELEMENT = std::uint64_t{1} << (KIND_BITS + 3);
inline constexpr std::uint64_t MARK = std::uint64_t{1} << (KIND_BITS + 4);
inline constexpr std::uint64_t ENERGY = std::uint64_t{1} << (KIND_BITS + 5);
inline constexpr std::uint64_t CLIMB = std::uint64_t{1} << (KIND_BITS + 6);
// A bonus effect (StoneEffect::isBonus), and a platform trigger record.
inline constexpr std::uint64_t BONUS = std::uint64_t{1} << (KIND_BITS + 7);
inline constexpr std::uint64_t PLATFORM_TRIGGER = std::uint64_t{1} << (KIND_BITS + 8);
// Shown by no stone: needed alone, it says the check accepts none.
inline constexpr std::uint64_t NOTHING = std::uint64_t{1} << 63;
}  // namespace traits

// Accepts or rejects the stone standing on a cell.
class IStoneSelector : public ICellStoneSelector {
 public:
  virtual bool check(GameCell* cell, GameStone* stone) = 0;
  // 0 for no limit; else the selection stops once it holds that many stones.
  virtual int getMaximumCountToSelect() = 0;
  // True when the check reads only the stone's own fields and changes
  // nothing: a walk may then ask it before the stone's liveness, which costs
  // more and rejects far fewer stones.
  virtual bool ownFlagsOnly() const { return false; }
  // True when no board of the process holds what the check looks for (a
  // layer's tally reads zero): a selection then ends without its walk.
  virtual bool acceptsNothingNow() const { return false; }
  // When every place the check can accept lies in a box, gives it (x0, y0
  // included, x1, y1 not) and answers true: a selection then walks only the
  // part of its range inside the box, in the same order.
  virtual bool acceptedBox(int& /*x0*/, int& /*y0*/, int& /*x1*/, int& /*y1*/) { return false; }
  // The traits of which an accepted stone shows at least one, or 0 when the
  // check cannot say: a board whose stones show none of them gives nothing.
  virtual std::uint64_t neededTraits() const { return 0; }
  // neededTraits for a board whose stones show `shown` together: a check
  // whose kinds hang on the moment (open goals) names those among them, or
  // NOTHING when it accepts none of them.
  virtual std::uint64_t neededTraitsAmong(std::uint64_t /*shown*/) { return neededTraits(); }
};

}  // namespace vantrel::game::selector
