#include "pollek/graphics/states/PollekBonusState.h"

#include <algorithm>

#include "foundation/events/IEventDispatcher.h"
#include "foundation/misc/GlobalRandom.h"
#include "inject/reflection/ClassBuilder.h"
#include "vantrel/domain/M3Repository.h"
#include "vantrel/game/events/HeroEvent.h"
#include "vantrel/game/hero/HeroState.h"
#include "vantrel/sound/SoundManager.h"
#include "vantrel/sound/Sounds.h"

namespace pollek::graphics::states {

PollekBonusState::PollekBonusState() = default;
PollekBonusState::~PollekBonusState() = default;

void PollekBonusState::start() {
  if (_ed) {
    vantrel::game::events::HeroEvent event(vantrel::game::events::HeroEvent::PLAY,
                                           vantrel::game::hero::HeroState::LAST_ACTION_TO_WIN_REPEAT);
    _ed->dispatchEvent(event);
  }
  BonusState::start();
}

void PollekBonusState::playSoundBonusAppear() {
  // The general random source: the level's generator stays the board's alone.
  const auto& chords = vantrel::sound::Sounds::BONUS_APPEAR_AKKORDS;
  const int count = static_cast<int>(chords.size());
  const int index = std::clamp(static_cast<int>(vantrel::misc::GlobalRandom::fraction() * count), 0, count - 1);
  if (auto* sounds = vantrel::domain::M3Repository::getInstance()->soundManager()) sounds->playSound(chords[index]);
}

INJECT_CLASS(PollekBonusState, "com.tramlo.pollek.graphics.states.PollekBonusState",
             "com.tramlo.vantrel.graphics.states.BonusState", "{}")
    .ctor<>();

}  // namespace pollek::graphics::states
