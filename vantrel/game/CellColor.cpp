/*
 * Keeps both colours in one static array that name lookup walks, so a found pointer equals LIGHT
 * or DARKNESS and can be compared by address.
 */
#include "vantrel/game/CellColor.h"

namespace vantrel::game {

struct CellColorStorage {
  CellColor items[2] = {CellColor("colorCell1"), CellColor("colorCell2")};
};

namespace {
constinit CellColorStorage storage;
}

const CellColor* const CellColor::LIGHT = &storage.items[0];
const CellColor* const CellColor::DARKNESS = &storage.items[1];

const CellColor* CellColor::getColor(std::string_view name) {
  for (const CellColor& c : storage.items)
    if (c._nameColor == name) return &c;
  return nullptr;
}

}  // namespace vantrel::game
