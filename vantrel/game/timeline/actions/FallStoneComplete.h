#pragma once
#include <memory>
#include <vector>

#include "vantrel/game/timeline/BaseAction.h"

namespace vantrel::game {
class AbstractStonePathfinder;
class GameStone;
}

namespace vantrel::game::timeline::actions {

// The end of one fall step: the stone is free again and marked as moved.
// Stones whose steps end in the same frame, filed one right after another,
// share one action: they are freed in the order they were added.
class FallStoneComplete : public BaseAction {
 public:
  explicit FallStoneComplete(std::shared_ptr<GameStone> stone);
  ~FallStoneComplete() override;

  void execute() override;
  // Frees this stone too, after the others. Inline: most stones of a step
  // join the step end filed before them.
  void also(const std::shared_ptr<GameStone>& stone) {
    if (_more.capacity() == 0) takeMore();
    _more.push_back(stone);
  }
  bool executed() const { return _executed; }

 private:
  void takeMore();
  void free(GameStone& stone, AbstractStonePathfinder* finder);

  std::shared_ptr<GameStone> _stone;
  std::vector<std::shared_ptr<GameStone>> _more;
  bool _executed = false;
};

}  // namespace vantrel::game::timeline::actions
