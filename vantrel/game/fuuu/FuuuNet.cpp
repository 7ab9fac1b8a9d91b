/*
 * Checks the net goal by the net layers on stones, not the stones' own levels; 0 to 3 layers is
 * near.
 */
#include "vantrel/game/fuuu/FuuuNet.h"

#include "vantrel/game/fuuu/LevelType.h"
#include "vantrel/game/selector/NET.h"

namespace vantrel::game::fuuu {

FuuuNet::FuuuNet(GameField* field, RequirementPtr requirement, std::shared_ptr<LevelCounter> counter)
    : FuuuBase(field, std::move(requirement), std::move(counter), true) {}

FuuuNet::~FuuuNet() = default;

std::int32_t FuuuNet::count() {
  // Built once and shared by all instances.
  static selector::NET selector;
  return getCountByLevel(&selector, LevelType::STONE_NET_LEVEL);
}

bool FuuuNet::isFuuu() { return checkFuuu(0, 3); }

}  // namespace vantrel::game::fuuu
