/*
 * Registers the copy's hints manager with the injector, built without arguments; the header's
 * overrides do nothing or decline, so no analysis starts from it.
 */
#include "vantrel/game/cloneField/HintsManagerClone.h"

#include "inject/reflection/ClassBuilder.h"

namespace vantrel::game::cloneField {

HintsManagerClone::HintsManagerClone() = default;
HintsManagerClone::~HintsManagerClone() = default;

INJECT_EXTERNAL_CLASS(HintsManagerClone, "com.tramlo.vantrel.game.cloneField.HintsManagerClone",
                      "com.tramlo.vantrel.game.unitTest.behaviorPatterns.HintsManager", nullptr)
    .ctor<>();

}  // namespace vantrel::game::cloneField
