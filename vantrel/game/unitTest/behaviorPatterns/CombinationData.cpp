/*
 * Builds the record of one trial from its move and results; explodedStones starts empty and
 * levelCounter null until they are assigned.
 */
#include "vantrel/game/unitTest/behaviorPatterns/CombinationData.h"

#include <utility>

#include "vantrel/game/Combination.h"
#include "vantrel/game/GameStone.h"
#include "vantrel/game/LevelCounter.h"

namespace vantrel::game::unitTest::behaviorPatterns {

// Inside the initialisers' parentheses the names mean the parameters, not the members, so both
// arguments are moved in.
CombinationData::CombinationData(std::shared_ptr<Combination> combination, CombinationList combinations)
    : combination(std::move(combination)), combinations(std::move(combinations)) {}

CombinationData::~CombinationData() = default;

}  // namespace vantrel::game::unitTest::behaviorPatterns
