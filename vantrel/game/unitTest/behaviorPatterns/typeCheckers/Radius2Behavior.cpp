/*
 * Supplies the constructor, destructor and registration of a checker whose check is wholly
 * inherited from Radius3Behavior; what differs is the radius and type number its header overrides.
 */
#include "vantrel/game/unitTest/behaviorPatterns/typeCheckers/Radius2Behavior.h"

#include "inject/reflection/ClassBuilder.h"
#include "vantrel/game/BonusCollector.h"
#include "vantrel/game/CellColor.h"
#include "vantrel/game/Combination.h"
#include "vantrel/game/Direction.h"
#include "vantrel/game/GameCell.h"
#include "vantrel/game/GameField.h"
#include "vantrel/game/GameStone.h"
#include "vantrel/game/LevelCounter.h"
#include "vantrel/game/StoneEffect.h"
#include "vantrel/game/StoneType.h"
#include "vantrel/game/data/Poster.h"
#include "vantrel/game/selector/SelectType.h"
#include "vantrel/game/unitTest/behaviorPatterns/typeCheckers/GoalPriorityUtils.h"

namespace vantrel::game::unitTest::behaviorPatterns::typeCheckers {

// The base constructor does not ask for the radius. It is read later, through the virtual
// getRadius, which is why the smaller value takes effect.
Radius2Behavior::Radius2Behavior() = default;
Radius2Behavior::~Radius2Behavior() = default;

INJECT_EXTERNAL_CLASS(Radius2Behavior, "com.tramlo.vantrel.game.unitTest.behaviorPatterns.typeCheckers.Radius2Behavior",
                      "com.tramlo.vantrel.game.unitTest.behaviorPatterns.typeCheckers.Radius3Behavior", nullptr)
    .ctor<>();

}  // namespace vantrel::game::unitTest::behaviorPatterns::typeCheckers
