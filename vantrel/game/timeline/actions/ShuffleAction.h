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
  // The shuffle's stone lists (this action's and those of the actions it
  // files) are kept with their room for the next shuffle, which comes with
  // every board that runs out of moves: an empty one, or a copy of `stones`.
  static StoneList spareList();
  static StoneList spareCopy(const StoneList& stones);
  static void keepList(StoneList& list) noexcept;
  // A board's set-up: spare lists for a shuffle's actions, which hold their
  // copies of the stones at once.
  static void keepRoom();
  ~ShuffleAction() override;

  void added() override;
  void execute() override;
  const StoneList& stones() const { return _stones; }

 private:
  StoneList _stones;
};

}  // namespace vantrel::game::timeline::actions
