#pragma once
#include <memory>
#include <vector>

#include "foundation/memory/SpareVectors.h"
#include "vantrel/game/GameStone.h"
#include "vantrel/game/PathItemPool.h"
#include "vantrel/game/timeline/ActionsFactory.h"
#include "vantrel/game/timeline/actions/view/BaseActionView.h"
#include "vantrel/graphics/layers/SpecialDropLayer.h"
#include "vantrel/graphics/layers/StoneLayer.h"

namespace vantrel::game::timeline::actions::view {

// One fall step of a stone's view along the step's path.
class FallStoneViewAction : public BaseActionView {
 public:
  using PathItemList = std::vector<std::shared_ptr<PathItem>>;
  // A view is made for every stone of every fall step: its path goes back
  // here when it is dropped, and the stone takes its next path from here.
  using PathSpares = foundation::memory::SpareVectors<std::shared_ptr<PathItem>, FallStoneViewAction>;

  // Takes the step's points from path and leaves it an empty spare list
  // with room, so that neither the action's list nor the stone's next one
  // is allocated in a warm step. Made with makeRecycled by the fall step.
  FallStoneViewAction(std::shared_ptr<GameStone> stone, float duration, PathItemList& path);
  ~FallStoneViewAction() override;

  // The stone layer's view falls along the step (when the board has views);
  // the step's points then go back to their pool.
  void execute() override;
  // What execute does for a stone whose own path holds the step's points
  // (they go back to their pool and the path is left empty).
  static void play(const ActionsFactory* factory, const std::shared_ptr<GameStone>& stone) {
    play(factory, stone, readsPoints(factory));
  }
  // The same with readsPoints(factory) asked before, for the stones of one
  // step. Inline: a board without views plays it for every stone.
  static void play(const ActionsFactory* factory, const std::shared_ptr<GameStone>& stone, bool views) {
    // A stone that a special drop source spawned plays that source's arrow.
    if (stone->spawnedCell && factory && factory->specialDropLayer)
      factory->specialDropLayer->nextFallStone(stone.get());
    // The layer copies the points.
    if (views) showFall(factory, stone);
    PathItemPool::releasePath(stone->movePath);
  }
  // Whether play would hand the points to a view: without one, a fall step
  // may leave them empty (PathItemPool::UnreadPoints). Inline: the fall asks
  // it every frame.
  static bool readsPoints(const ActionsFactory* factory) {
    return factory && factory->stonesLayer && factory->stonesLayer->hasViews();
  }
  float getDuration() const override { return _duration; }
  const std::shared_ptr<GameStone>& stone() const { return _stone; }
  const PathItemList& path() const { return _path; }

 private:
  static void showFall(const ActionsFactory* factory, const std::shared_ptr<GameStone>& stone);

  std::shared_ptr<GameStone> _stone;
  float _duration;
  PathItemList _path;
};

}  // namespace vantrel::game::timeline::actions::view
