#pragma once
#include <cstdint>

#include "foundation/Object.h"

namespace vantrel::domain {

// The returning player's bonus record. So far what a level start asks of it.
class M3ChurnBonus : public foundation::Object {
 public:
  M3ChurnBonus();
  ~M3ChurnBonus() override;

  // Bonuses are left.
  virtual bool active() const { return bonusesLeft > 0; }
  // Only on a level never completed, and only on bonus levels when limited to them.
  virtual bool canUseOn(bool isBonus, std::int32_t completedCount) const {
    return (isBonus || !onlyBonusLevels) && completedCount < 1;
  }

  std::int32_t bonusesLeft = 0;
  bool onlyBonusLevels = false;
};

}  // namespace vantrel::domain
