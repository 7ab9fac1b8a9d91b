/*
 * Keeps both instances in one static array and publishes a pointer to each slot; constinit rejects
 * at compile time any need for run-time initialisation.
 */
#include "vantrel/game/selector/SelectType.h"

namespace vantrel::game::selector {

struct SelectTypeStorage {
  SelectType items[2] = {SelectType("ALL_FIELD"), SelectType("ACTIVE_FIELD")};
};

namespace {
constinit SelectTypeStorage storage;
}

const SelectType* const SelectType::ALL_FIELD = &storage.items[0];
const SelectType* const SelectType::ACTIVE_FIELD = &storage.items[1];

std::string SelectType::toString() const { return "SelectType: " + std::string(_name); }

}  // namespace vantrel::game::selector
