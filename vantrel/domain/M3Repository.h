#pragma once
#include <memory>

#include "foundation/Object.h"

namespace vantrel::graphics {
class StoneFriendManager;
}

namespace vantrel::domain {

// The game's global repository. So far only what the board model reaches
// through it: the milk stones' friend pictures.
class M3Repository : public foundation::Object {
 public:
  // The one instance, made on first use.
  static M3Repository* getInstance();

  ~M3Repository() override;

  // Never null.
  graphics::StoneFriendManager* stoneFriendManager() const { return _stoneFriendManager.get(); }
  // Null puts a manager without pictures back.
  void stoneFriendManager(std::shared_ptr<graphics::StoneFriendManager> value);

 private:
  M3Repository();

  std::shared_ptr<graphics::StoneFriendManager> _stoneFriendManager;
};

}  // namespace vantrel::domain
