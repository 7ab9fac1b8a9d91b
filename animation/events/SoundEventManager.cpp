/*
 * Builds one shared dispatcher on the first getInstance call, while a flag makes a further
 * construction throw.
 */
#include "animation/events/SoundEventManager.h"

#include <memory>

#include "foundation/errors/IllegalOperationError.h"

namespace rig::events {

bool& SoundEventManager::sConstructed() {
  static bool constructed = false;
  return constructed;
}

SoundEventManager::SoundEventManager() {
  if (sConstructed()) throw foundation::errors::IllegalOperationError("Singleton already constructed!");
  // The flag is not reset, so a later construction throws too.
  sConstructed() = true;
}

SoundEventManager* SoundEventManager::getInstance() {
  static std::unique_ptr<SoundEventManager> instance = std::make_unique<SoundEventManager>();
  return instance.get();
}

}  // namespace rig::events
