/*
 * Plays sounds for the view actions, asking the repository for the sound manager at each call
 * instead of keeping a pointer to it.
 */
#include "vantrel/game/timeline/actions/view/BaseActionView.h"

#include "vantrel/domain/M3Repository.h"
#include "vantrel/sound/SoundManager.h"

namespace vantrel::game::timeline::actions::view {

BaseActionView::BaseActionView() = default;
BaseActionView::~BaseActionView() = default;

void BaseActionView::playSound(const std::string& id) const {
  if (sound::SoundManager* sounds = domain::M3Repository::getInstance()->soundManager()) sounds->playSound(id);
}

}  // namespace vantrel::game::timeline::actions::view
