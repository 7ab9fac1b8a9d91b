/*
 * Looks the sound manager up through the repository on each call and does nothing while either of
 * them is absent.
 */
#include "vantrel/graphics/gfx/GfxSound.h"

#include "vantrel/domain/M3Repository.h"
#include "vantrel/sound/SoundManager.h"

namespace vantrel::graphics::gfx {

void playGfxSound(const std::string& id) {
  domain::M3Repository* repository = domain::M3Repository::getInstance();
  if (!repository) return;
  if (sound::SoundManager* sounds = repository->soundManager()) sounds->playSound(id);
}

}  // namespace vantrel::graphics::gfx
