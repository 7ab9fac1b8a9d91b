/*
 * Adds a hero event ahead of the engine's bonus phase and picks a random chord for each bonus
 * shown. The chords come from one generator shared by all instances, so the sequence runs on from
 * level to level.
 */
#include "pollek/game/PollekBonusState.h"

#include <random>

#include "foundation/events/IEventDispatcher.h"
#include "inject/reflection/ClassBuilder.h"
#include "vantrel/domain/M3Repository.h"
#include "vantrel/game/events/HeroEvent.h"
#include "vantrel/game/hero/HeroState.h"
#include "vantrel/sound/SoundManager.h"
#include "vantrel/sound/Sounds.h"

namespace pollek::game {

INJECT_EXTERNAL_CLASS(PollekBonusState, "com.tramlo.pollek.game.PollekBonusState",
                      "com.tramlo.vantrel.graphics.states.BonusState", nullptr)
    .ctor<>();

void PollekBonusState::start() {
  // Without a dispatcher only the cheer is skipped; the phase still starts.
  if (_ed) {
    vantrel::game::events::HeroEvent event(vantrel::game::events::HeroEvent::PLAY,
                                           vantrel::game::hero::HeroState::LAST_ACTION_TO_WIN_REPEAT);
    _ed->dispatchEvent(event);
  }
  BonusState::start();
}

int PollekBonusState::nextChord() {
  // A stream of its own: the level's generator must not see the sound's draw,
  // or a replay would deal other stones.
  static std::minstd_rand chords(4);
  // A pick of 2.7 gives index 2. Float rounding can return the upper bound 4.0 itself, so index 4
  // is brought back to 3.
  const float pick = std::uniform_real_distribution<float>(0.0f, 4.0f)(chords);
  const int index = static_cast<int>(pick);
  return index > 3 ? 3 : index;
}

void PollekBonusState::playSoundBonusAppear() {
  auto* repository = vantrel::domain::M3Repository::getInstance();
  vantrel::sound::SoundManager* sounds = repository ? repository->soundManager() : nullptr;
  // Drawn even when there is no sound manager, so the sequence moves on by one per call either
  // way.
  const int chord = nextChord();
  if (sounds) sounds->playSound(vantrel::sound::Sounds::BONUS_APPEAR_AKKORDS[static_cast<std::size_t>(chord)]);
}

}  // namespace pollek::game
