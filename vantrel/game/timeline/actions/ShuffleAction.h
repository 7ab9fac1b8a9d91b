#pragma once
#include <memory>
#include <vector>

#include "vantrel/game/timeline/BaseAction.h"

namespace vantrel::game {
class GameStone;
}

namespace vantrel::game::timeline::actions {

// Plays a shuffle that the model has already made: input and falling stay
// locked while the stones fly out and back.
class ShuffleAction : public BaseAction {
 public:
  using StoneList = std::vector<std::shared_ptr<GameStone>>;

  static constexpr const char* LOCK_KEY = "SHUFFLE";
  static constexpr float REVERSE_DELAY = 1.6f;
  static constexpr float END_DELAY = 2.4f;

  explicit ShuffleAction(StoneList stones);
  ~ShuffleAction() override;

  void added() override;
  void execute() override;
  const StoneList& stones() const { return _stones; }

 private:
  StoneList _stones;
};

}  // namespace vantrel::game::timeline::actions
