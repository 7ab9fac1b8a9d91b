#include "vantrel/sound/SoundManager.h"

namespace vantrel::sound {

SoundManager::SoundManager() = default;
SoundManager::~SoundManager() = default;

void SoundManager::playMusic(const std::string& id, bool /*loop*/) { _lastMusic = id; }

}  // namespace vantrel::sound
