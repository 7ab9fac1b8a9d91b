#include "vantrel/domain/M3Repository.h"

#include "vantrel/domain/M3GameConfig.h"
#include "vantrel/domain/M3User.h"
#include "vantrel/graphics/StoneFriendManager.h"

namespace vantrel::domain {

M3Repository* M3Repository::getInstance() {
  static M3Repository instance;
  return &instance;
}

M3Repository::M3Repository()
    : _stoneFriendManager(std::make_shared<graphics::StoneFriendManager>()),
      _user(std::make_shared<M3User>()),
      _gameConfig(std::make_shared<M3GameConfig>()) {}

M3Repository::~M3Repository() = default;

void M3Repository::stoneFriendManager(std::shared_ptr<graphics::StoneFriendManager> value) {
  _stoneFriendManager = value ? std::move(value) : std::make_shared<graphics::StoneFriendManager>();
}

}  // namespace vantrel::domain
