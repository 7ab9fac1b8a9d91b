#pragma once
#include <cstdint>
#include <memory>

#include "foundation/Object.h"

namespace vantrel::domain {

class LocalData;
class M3User;

// Help for players about to stop playing: once activated, up to 11 first
// attempts at unfinished levels get easier. The count is kept in the
// preferences store.
class M3ChurnBonus : public foundation::Object {
 public:
  static constexpr std::int32_t BONUS_LEVELS = 11;
  static constexpr const char* KEY_LEFT = "left";
  static constexpr const char* KEY_ONLY_BONUS = "onlyBonus";

  explicit M3ChurnBonus(M3User* user = nullptr);
  ~M3ChurnBonus() override;

  virtual void activate();
  // Only on a level never completed, and only on bonus levels when limited to them.
  virtual bool canUseOn(bool isBonus, std::int32_t completedCount) const {
    return (isBonus || !onlyBonusLevels) && completedCount < 1;
  }
  virtual void useBonus();
  virtual void writeLocalData();
  virtual void readLocalData();
  // Bonuses are left.
  virtual bool active() const { return bonusesLeft > 0; }

  std::int32_t bonusesLeft = 0;
  bool onlyBonusLevels = false;

 private:
  // The store of the run that made the bonus; a restart makes a new one.
  std::weak_ptr<LocalData> _data;
  M3User* _m3User = nullptr;
};

}  // namespace vantrel::domain
