#include "vantrel/domain/M3Repository.h"

#include "vantrel/domain/M3GameConfig.h"
#include "vantrel/domain/M3User.h"
#include "vantrel/graphics/StoneFriendManager.h"
#include "vantrel/sound/SoundManager.h"

namespace vantrel::domain {

M3Repository* M3Repository::getInstance() {
  static M3Repository instance;
  return &instance;
}

M3Repository::M3Repository()
    : _stoneFriendManager(std::make_shared<graphics::StoneFriendManager>()),
      _user(std::make_shared<M3User>()),
      _gameConfig(std::make_shared<M3GameConfig>()),
      _soundManager(std::make_shared<sound::SoundManager>()) {}

M3Repository::~M3Repository() = default;

void M3Repository::stoneFriendManager(std::shared_ptr<graphics::StoneFriendManager> value) {
  _stoneFriendManager = value ? std::move(value) : std::make_shared<graphics::StoneFriendManager>();
}

void M3Repository::soundManager(std::shared_ptr<sound::SoundManager> value) {
  _soundManager = value ? std::move(value) : std::make_shared<sound::SoundManager>();
}

}  // namespace vantrel::domain
