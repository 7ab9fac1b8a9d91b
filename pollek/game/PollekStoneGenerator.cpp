/*
 * Registers the title's stone generator, default constructible, with the engine's generator named
 * as its parent.
 */
#include "pollek/game/PollekStoneGenerator.h"

#include "inject/reflection/ClassBuilder.h"

namespace pollek::game {

INJECT_CLASS(PollekStoneGenerator, "com.tramlo.pollek.game.PollekStoneGenerator",
             "com.tramlo.vantrel.game.stoneGenerators.StoneGenerator", nullptr)
    .ctor<>();

}  // namespace pollek::game
