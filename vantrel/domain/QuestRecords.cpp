/*
 * Turns the raw maps of the leaderboard quest and the daily bonus into typed lists, rebuilt on
 * each parse.
 */
#include "vantrel/domain/QuestRecords.h"

#include "vantrel/domain/ConfigValues.h"

namespace vantrel::domain {

using V = ConfigValues;

LeaderBoardTaskData::LeaderBoardTaskData(const foundation::Value& data)
    : id(V::integer(data, "id")),
      type(V::text(data, "type")),
      count(V::integer(data, "count")),
      need(V::integer(data, "need")),
      completed(V::flag(data, "completed")),
      rewarded(V::flag(data, "rewarded")),
      rewards(Reward::listFromJson(data["rewards"])) {}

// The base constructor runs only MapRecord's own parse, so the derived constructor calls this
// itself. Clearing first keeps a second parse from doubling the tasks.
void LeaderboardQuest::parseTasks() {
  _tasks.clear();
  const foundation::Value& list = data["tasks"];
  if (!list.isArray()) return;
  for (const foundation::Value& task : list.asArray())
    if (task.isMap()) _tasks.push_back(std::make_shared<LeaderBoardTaskData>(task));
}

// Walks the list in order, so with duplicate ids the first task wins.
std::shared_ptr<LeaderBoardTaskData> LeaderboardQuest::getTaskById(std::int32_t taskId) const {
  for (const auto& task : _tasks)
    if (task->id == taskId) return task;
  return nullptr;
}

// A missing series still updates the current index and leaves no days.
void DailyBonusData::parseDays() {
  _current = V::integer(data, "current");
  _bonuses.clear();
  const foundation::Value& list = data["bonuses"];
  if (!list.isArray()) return;
  for (const foundation::Value& day : list.asArray())
    if (day.isMap()) _bonuses.push_back({V::text(day, "item"), V::integer(day, "count"), V::integer(day, "day")});
}

}  // namespace vantrel::domain
