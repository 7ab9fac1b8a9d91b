#pragma once
#include <memory>

#include "foundation/Object.h"

namespace vantrel::graphics {
class StoneFriendManager;
}

namespace vantrel::domain {

class M3GameConfig;
class M3User;

// The game's global repository. So far only what the board model and the
// board builder reach through it: the milk stones' friend pictures, the
// player's record and the game's settings.
class M3Repository : public foundation::Object {
 public:
  // The one instance, made on first use.
  static M3Repository* getInstance();

  ~M3Repository() override;

  // Never null.
  graphics::StoneFriendManager* stoneFriendManager() const { return _stoneFriendManager.get(); }
  // Null puts a manager without pictures back.
  void stoneFriendManager(std::shared_ptr<graphics::StoneFriendManager> value);
  // Never null.
  M3User* user() const { return _user.get(); }
  M3GameConfig* gameConfig() const { return _gameConfig.get(); }

 private:
  M3Repository();

  std::shared_ptr<graphics::StoneFriendManager> _stoneFriendManager;
  std::shared_ptr<M3User> _user;
  std::shared_ptr<M3GameConfig> _gameConfig;
};

}  // namespace vantrel::domain
