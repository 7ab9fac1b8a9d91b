/*
 * Registers the title's sound manager by class name, with the engine's manager as its base.
 */
#include "pollek/sound/PollekSoundManager.h"

#include "inject/reflection/ClassBuilder.h"

namespace pollek::sound {

INJECT_EXTERNAL_CLASS(PollekSoundManager, "com.tramlo.pollek.sound.PollekSoundManager",
                      "com.tramlo.vantrel.sound.SoundManager", nullptr)
    .ctor<>();

}  // namespace pollek::sound
