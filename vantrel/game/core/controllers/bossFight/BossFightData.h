/*
 * Pairs a task with the moves left before it takes damage, plus two flags for the code that
 * rotates the tasks. A new object starts at 0, so availableDamage() is true at once, while
 * needUpdateMoves() still asks for a countdown.
 */
#pragma once
#include <memory>

#include "foundation/Object.h"

namespace vantrel::game::requirements {
class LevelRequirement;
}

namespace vantrel::game::core::controllers::bossFight {

// One active task of the boss fight and its countdown to taking damage.
class BossFightData : public foundation::Object {
 public:
  explicit BossFightData(std::shared_ptr<requirements::LevelRequirement> requirement);
  ~BossFightData() override;

  virtual int queue() const;
  virtual int movesToActive() const { return _movesToActive; }
  // Sets the countdown; the next rotation leaves it alone.
  virtual void updateMovesToActive(int value);
  virtual bool needUpdateMoves() const { return _needUpdateMoves; }
  virtual bool availableDamage() const { return _movesToActive == 0; }
  virtual void decrementMoves();
  virtual const std::shared_ptr<requirements::LevelRequirement>& requirement() const { return _requirement; }
  // Stays true until the setter lowers it: neither updateMovesToActive nor a further
  // decrementMoves does.
  virtual bool decrementComplete() const { return _decrementComplete; }
  virtual void decrementComplete(bool value) { _decrementComplete = value; }
  virtual void needUpdateMoves(bool value) { _needUpdateMoves = value; }

 private:
  std::shared_ptr<requirements::LevelRequirement> _requirement;
  int _movesToActive = 0;
  bool _needUpdateMoves = true;
  bool _decrementComplete = false;
};

}  // namespace vantrel::game::core::controllers::bossFight
