/*
 * Stores one motion step as given, keeping bare cell pointers that must not outlive the table's
 * cells.
 */
#include "vantrel/game/stonesComponents/MotionSwap.h"

#include <utility>

namespace vantrel::game::stonesComponents {

MotionSwap::MotionSwap(GameCell* currentCell, GameCell* nextCell, std::string motionType)
    : _currentCell(currentCell), _nextCell(nextCell), _motionType(std::move(motionType)) {}

MotionSwap::~MotionSwap() = default;

}  // namespace vantrel::game::stonesComponents
