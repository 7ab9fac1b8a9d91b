#include "vantrel/game/unitTest/CloneGameBuilder.h"

#include "vantrel/game/Combination.h"

namespace vantrel::game::unitTest {

CloneGameBuilder::CloneGameBuilder() = default;
CloneGameBuilder::~CloneGameBuilder() = default;

}  // namespace vantrel::game::unitTest
