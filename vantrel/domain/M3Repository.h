#pragma once
#include <memory>
#include <string>

#include "foundation/Value.h"
#include "foundation/events/EventDispatcher.h"

namespace vantrel::graphics {
class StoneFriendManager;
}
namespace vantrel::sound {
class SoundManager;
}

namespace vantrel::domain {

class M3GameConfig;
class M3User;

// The game's global repository. So far only what the board model and the
// board builder reach through it: the milk stones' friend pictures, the
// player's record and the game's settings. It is also the application-wide
// event dispatcher that outlives every level.
class M3Repository : public foundation::events::EventDispatcher {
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
  // Never null.
  sound::SoundManager* soundManager() const { return _soundManager.get(); }
  // Null puts a silent manager back.
  void soundManager(std::shared_ptr<sound::SoundManager> value);

  // Start boosters chosen for the coming level: name -> true when chosen.
  foundation::Value selectedStartBoosters = foundation::Value::map();
  // Stars of the level being played; nothing writes it yet.
  int currentLevelStar = 0;
  // Debug: mark the cells a throw of boss blockers will land on (the
  // console's "showSpawnPlace").
  bool showMarkForCell = false;
  // Level starts in this session.
  int sesionAttempt = 0;
  // How the last level ended, for the screens after it.
  struct LevelResultDO {
    foundation::Value endedLevel;
    std::string result;
    foundation::Value openedLevel;
  } levelResult;

 private:
  M3Repository();

  std::shared_ptr<graphics::StoneFriendManager> _stoneFriendManager;
  std::shared_ptr<M3User> _user;
  std::shared_ptr<M3GameConfig> _gameConfig;
  std::shared_ptr<sound::SoundManager> _soundManager;
};

}  // namespace vantrel::domain
