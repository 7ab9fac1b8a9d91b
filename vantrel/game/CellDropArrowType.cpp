/*
 * Keeps the arrow types in one static array; the public constants and the name lookup both point
 * into it, which is what makes comparing by address work.
 */
#include "vantrel/game/CellDropArrowType.h"

namespace vantrel::game {

struct CellDropArrowTypeStorage {
  CellDropArrowType items[5] = {CellDropArrowType("none"), CellDropArrowType("regular"), CellDropArrowType("special"),
                                CellDropArrowType("special_single"), CellDropArrowType("special_surrounded")};
};

namespace {
constinit CellDropArrowTypeStorage storage;
}

const CellDropArrowType* const CellDropArrowType::NONE = &storage.items[0];
const CellDropArrowType* const CellDropArrowType::REGULAR = &storage.items[1];
const CellDropArrowType* const CellDropArrowType::SPECIAL = &storage.items[2];
const CellDropArrowType* const CellDropArrowType::SPECIAL_SINGLE = &storage.items[3];
const CellDropArrowType* const CellDropArrowType::SPECIAL_SURROUNDED = &storage.items[4];

const CellDropArrowType* CellDropArrowType::getCellDropArrowType(std::string_view name) {
  for (const CellDropArrowType& t : storage.items)
    if (t._name == name) return &t;
  // Matching is case-sensitive: "Special" misses each entry and comes back as NONE, the same
  // answer as for "none".
  return NONE;
}

}  // namespace vantrel::game
