#include "vantrel/game/timeline/actions/view/DummySwapViewAction.h"

#include "vantrel/domain/M3Repository.h"
#include "vantrel/game/GameStone.h"
#include "vantrel/sound/SoundManager.h"
#include "vantrel/sound/Sounds.h"

namespace vantrel::game::timeline::actions::view {

DummySwapViewAction::DummySwapViewAction(std::shared_ptr<GameStone> one, std::shared_ptr<GameStone> two)
    : _one(std::move(one)), _two(std::move(two)) {}

DummySwapViewAction::~DummySwapViewAction() = default;

void DummySwapViewAction::swapBackSound() {
  if (sound::SoundManager* sounds = domain::M3Repository::getInstance()->soundManager())
    sounds->playSound(sound::Sounds::SWAP_BACK);
}

// Each view goes to the other's cell and comes back; the sound plays once,
// with the first stone's turn.
void DummySwapViewAction::execute() {
  if (!hasViews() || !_one || !_two) return;
  const auto one = centreOf(*_one), two = centreOf(*_two);
  moveStoneTwice(*_one, one, two, one, SLIDE_TIME, false, &DummySwapViewAction::swapBackSound);
  moveStoneTwice(*_two, two, one, two, SLIDE_TIME);
}

}  // namespace vantrel::game::timeline::actions::view
