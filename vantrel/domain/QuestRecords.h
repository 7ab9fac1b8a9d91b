#pragma once
#include "foundation/Object.h"
#include "foundation/Value.h"
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "vantrel/domain/GameEvent.h"
#include "vantrel/domain/Reward.h"

namespace vantrel::domain {

// Records of the quests, the leaderboard quest and the daily bonus that
// the shop and quest services fill in; until then they keep their map.
class MapRecord : public foundation::Object {
 public:
  explicit MapRecord(const foundation::Value& data = foundation::Value()) { parse(data); }
  virtual void parse(const foundation::Value& data) { this->data = data.isMap() ? data : foundation::Value(); }
  foundation::Value data;
};

// Stands in for the invite-and-install quest.
class UserInviteInstallQuest : public MapRecord {
  using MapRecord::MapRecord;
};
// Stands in for the player's quest.
class UserQuest : public MapRecord {
  using MapRecord::MapRecord;
};
// One task of the leaderboard quest.
class LeaderBoardTaskData : public foundation::Object {
 public:
  explicit LeaderBoardTaskData(const foundation::Value& data);
  std::int32_t id = 0;
  std::string type;
  std::int32_t count = 0;
  std::int32_t need = 0;
  bool completed = false;
  // Set once the task's reward has been claimed.
  bool rewarded = false;
  RewardList rewards;
};

// The leaderboard quest: its tasks from the list "tasks".
class LeaderboardQuest : public MapRecord {
 public:
  explicit LeaderboardQuest(const foundation::Value& data = foundation::Value()) : MapRecord(data) { parseTasks(); }
  void parse(const foundation::Value& data) override {
    MapRecord::parse(data);
    parseTasks();
  }
  // The task with that id, or null.
  std::shared_ptr<LeaderBoardTaskData> getTaskById(std::int32_t taskId) const;
  const std::vector<std::shared_ptr<LeaderBoardTaskData>>& tasks() const { return _tasks; }

 private:
  void parseTasks();
  std::vector<std::shared_ptr<LeaderBoardTaskData>> _tasks;
};

// One day of the daily-bonus series: the reward's name and count.
struct DailyBonusDayData {
  std::string item;
  std::int32_t count = 0;
  std::int32_t day = 0;
};

// The daily bonus: today's index ("current") and the series ("bonuses").
class DailyBonusData : public MapRecord {
 public:
  explicit DailyBonusData(const foundation::Value& data = foundation::Value()) : MapRecord(data) { parseDays(); }
  void parse(const foundation::Value& data) override {
    MapRecord::parse(data);
    parseDays();
  }
  std::int32_t current() const { return _current; }
  const std::vector<DailyBonusDayData>& bonuses() const { return _bonuses; }

 private:
  void parseDays();
  std::int32_t _current = 0;
  std::vector<DailyBonusDayData> _bonuses;
};

// The quests changed.
class QuestEvent : public GameEvent {
 public:
  static constexpr const char* QUESTS_UPDATED = "questsUpdated";
  using GameEvent::GameEvent;
};

}  // namespace vantrel::domain
