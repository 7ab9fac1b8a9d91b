/*
 * Builds a position with a direction name from level data and resolves that name only when the
 * direction is asked for.
 */
#include "vantrel/game/stonesComponents/PortalPosition.h"

#include <utility>

#include "foundation/Value.h"
#include "vantrel/game/Direction.h"
#include "vantrel/game/stonesComponents/RecordReader.h"

namespace vantrel::game::stonesComponents {

PortalPosition::PortalPosition(int x, int y, std::string direction) : Position(x, y), direction(std::move(direction)) {}

std::shared_ptr<PortalPosition> PortalPosition::parse(const foundation::Value& data) {
  return std::make_shared<PortalPosition>(RecordReader::integer(data, "x"), RecordReader::integer(data, "y"),
                                          RecordReader::text(data, "direction").value_or(std::string()));
}

// Looked up on each call, so a change to the public name takes effect without any cached pointer
// to refresh.
const Direction* PortalPosition::getDirrection() const { return Direction::getDirectionByName(direction); }

}  // namespace vantrel::game::stonesComponents
