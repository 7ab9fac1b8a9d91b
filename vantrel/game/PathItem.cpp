/*
 * Resets a path point for reuse; alpha is left alone because setData puts it back to 1.
 */
#include "vantrel/game/PathItem.h"

namespace vantrel::game {

PathItem::PathItem() = default;
PathItem::~PathItem() = default;

void PathItem::clean() {
  timeStart = 0;
  duration = 0;
  inX = 0;
  inY = 0;
  x = 0;
  y = 0;
  teleport = false;
  teleportInDirection = nullptr;
  teleportOutDirection = nullptr;
}

}  // namespace vantrel::game
