/*
 * Bundles a lost level's state and helpers behind shared pointers, so the record keeps them alive
 * for as long as it exists.
 */
#pragma once
#include <memory>

#include "foundation/Object.h"

namespace vantrel::dataSourcesObjs {
class StartBoosterDataSource;
}
namespace vantrel::game::fuuu {
class FuuuChecker;
}
namespace vantrel::state {
class GameState;
}

namespace vantrel::windows {

// What the level-lost dialog is opened with.
class LevelLoseWindowParams : public foundation::Object {
 public:
  // Nothing is checked here, so a null pointer passes through to the reader. The parameters are
  // emptied by the moves.
  LevelLoseWindowParams(std::shared_ptr<state::GameState> state, bool sendEndLevel,
                        std::shared_ptr<game::fuuu::FuuuChecker> fuuuChecker,
                        std::shared_ptr<dataSourcesObjs::StartBoosterDataSource> startBoosters)
      : state(std::move(state)),
        sendEndLevel(sendEndLevel),
        fuuuChecker(std::move(fuuuChecker)),
        startBoosters(std::move(startBoosters)) {}

  std::shared_ptr<state::GameState> state;
  // In LevelRetryDialog, true means the level's end is sent before a replay or close.
  bool sendEndLevel;
  std::shared_ptr<game::fuuu::FuuuChecker> fuuuChecker;
  std::shared_ptr<dataSourcesObjs::StartBoosterDataSource> startBoosters;
};

}  // namespace vantrel::windows
