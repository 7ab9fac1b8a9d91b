#pragma once
#include <cstdint>

#include "foundation/Object.h"

namespace vantrel::domain {

// The game's settings from the server. So far only the returning player's
// extra moves.
class M3GameConfig : public foundation::Object {
 public:
  M3GameConfig();
  ~M3GameConfig() override;

  std::int32_t firebaseBonusMoves = 0;
};

}  // namespace vantrel::domain
