/*
 * Fills the engine's shared slot on first use and leaves an instance already there in place.
 */
#include "pollek/PollekEmbedManager.h"

#include <memory>

namespace pollek {

vantrel::EmbedManager* PollekEmbedManager::getInstance() {
  if (!vantrel::EmbedManager::getInstance()) vantrel::EmbedManager::setInstance(std::make_shared<PollekEmbedManager>());
  return vantrel::EmbedManager::getInstance();
}

}  // namespace pollek
