/*
 * Has the friend manager choose its game friends in one call, as a load task needed only while the
 * manager has none.
 */
#include "vantrel/state/loadTasks/PrepareFriendStoneAssets.h"

#include "inject/reflection/ClassBuilder.h"
#include "vantrel/domain/M3Repository.h"
#include "vantrel/graphics/StoneFriendManager.h"

namespace vantrel::state::loadTasks {

bool PrepareFriendStoneAssets::needLoad() {
  auto* repository = domain::M3Repository::getInstance();
  auto* friends = repository ? repository->stoneFriendManager() : nullptr;
  // With no repository or no manager there is nothing to prepare, so the task is not needed.
  return friends && !friends->hasGameFriends();
}

void PrepareFriendStoneAssets::loadInternal() {
  auto* repository = domain::M3Repository::getInstance();
  if (auto* friends = repository ? repository->stoneFriendManager() : nullptr) friends->initializeGameFriends();
  // Sent even when the manager is missing, so that whoever waits for this task is not held up.
  dispatchCompleteEvent();
}

INJECT_CLASS(PrepareFriendStoneAssets, "com.tramlo.vantrel.state.loadTasks.PrepareFriendStoneAssets",
             "com.tramlo.vantrel.state.loadTasks.AbstractLoadTask", nullptr)
    .ctor<>();

}  // namespace vantrel::state::loadTasks
