/*
 * Stores the two direction pointers as given, without copying or owning them; either may be null.
 */
#include "vantrel/game/core/controllers/conveyor/ConveyorDirections.h"

namespace vantrel::game::core::controllers::conveyor {

ConveyorDirections::ConveyorDirections(const Direction* d1, const Direction* d2) : direction1(d1), direction2(d2) {}
ConveyorDirections::~ConveyorDirections() = default;

}  // namespace vantrel::game::core::controllers::conveyor
