#pragma once
#include <cstdint>

#include "foundation/Object.h"

namespace vantrel::domain {

// The game's settings from the server. So far the returning player's extra
// moves and the moves the two bonus-move boosters add.
class M3GameConfig : public foundation::Object {
 public:
  M3GameConfig();
  ~M3GameConfig() override;

  std::int32_t firebaseBonusMoves = 0;
  std::int32_t bonusMoves = 0;
  std::int32_t bonusAskedMoves = 0;
};

}  // namespace vantrel::domain
