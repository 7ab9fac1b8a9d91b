#pragma once
#include <memory>
#include <vector>

#include "vantrel/game/timeline/BaseAction.h"
#include "vantrel/game/timeline/GameTimeline.h"

namespace vantrel::game {
class AbstractStonePathfinder;
class GameStone;
}

namespace vantrel::game::timeline::actions {

// The end of one fall step: the stone is free again and marked as moved.
// Stones whose steps end in the same frame, filed one right after another,
// share one action: they are freed in the order they were added.
class FallStoneComplete : public BaseAction, public GameTimeline::BareAction {
 public:
  explicit FallStoneComplete(std::shared_ptr<GameStone> stone);
  ~FallStoneComplete() override;

  void execute() override;
  // Filed bare (the fall step keeps such step ends, one per frame they wait
  // for): made the step end of `stone`, and handed back to `spares` once
  // the timeline lets go of it.
  void reuse(const std::shared_ptr<GameStone>& stone, std::vector<FallStoneComplete*>* spares) {
    _stone = stone;
    _executed = false;
    _spares = spares;
  }
  IGameTimelineAction& action() override { return *this; }
  // A shared step end with this one's stones, in their order.
  GameTimeline::ActionPtr share() override;
  // Lets the stones go as the destructor does.
  void letGo() override;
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
  std::vector<FallStoneComplete*>* _spares = nullptr;
  bool _executed = false;
};

}  // namespace vantrel::game::timeline::actions
