/*
 * Registers BossAIHintManagerClone for injection with a constructor without arguments, so the
 * copy's injector can create this inert manager wherever BossAIHintManager is requested.
 */
#include "vantrel/game/cloneField/BossAIHintManagerClone.h"

#include "inject/reflection/ClassBuilder.h"

namespace vantrel::game::cloneField {

BossAIHintManagerClone::BossAIHintManagerClone() = default;
BossAIHintManagerClone::~BossAIHintManagerClone() = default;

INJECT_EXTERNAL_CLASS(BossAIHintManagerClone, "com.tramlo.vantrel.game.cloneField.BossAIHintManagerClone",
                      "com.tramlo.vantrel.game.unitTest.behaviorPatterns.BossAIHintManager", nullptr)
    .ctor<>();

}  // namespace vantrel::game::cloneField
