#pragma once
#include <string>

#include "foundation/Object.h"

namespace vantrel::game {
class GameCell;
}

namespace vantrel::game::stonesComponents {

// One step of a motion stone. The cells are back references: the table owns them.
class MotionSwap : public foundation::Object {
 public:
  static constexpr const char* MOVED = "moved";
  static constexpr const char* MOVED_FAST = "moved_fast";
  static constexpr const char* FINISH = "finish";
  static constexpr const char* PORTAL_IN = "portal_in";
  static constexpr const char* PORTAL_OUT = "portal_out";
  static constexpr const char* BLOCKED = "blocked";
  static constexpr const char* EAT = "eat";
  static constexpr const char* SWAP = "swap";

  MotionSwap(GameCell* currentCell, GameCell* nextCell, std::string motionType);
  ~MotionSwap() override;

  GameCell* getCurrentCell() const { return _currentCell; }
  // Null when the step goes nowhere.
  GameCell* getNextCell() const { return _nextCell; }
  const std::string& getMotionType() const { return _motionType; }

  std::string typeLine;

 private:
  GameCell* _currentCell;
  GameCell* _nextCell;
  std::string _motionType;
};

}  // namespace vantrel::game::stonesComponents
