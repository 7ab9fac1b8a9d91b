#pragma once
#include <memory>

#include "vantrel/game/timeline/BaseAction.h"

namespace vantrel::game {
class Explosion;
}

namespace vantrel::game::timeline::actions {

// Lays a puddle of level 1 on the cell of an exploded glass stone once the
// puddle's appearance (played from the moment it is filed) has run.
class CreatePuddleActionAction : public BaseAction {
 public:
  explicit CreatePuddleActionAction(std::shared_ptr<Explosion> explosion);
  ~CreatePuddleActionAction() override;
  void added() override;
  void execute() override;
  // The duration of the puddle's appearance in the effects configuration.
  float offset() const override;

 private:
  std::shared_ptr<Explosion> _explosion;
  int _x = 0;
  int _y = 0;
};

}  // namespace vantrel::game::timeline::actions
