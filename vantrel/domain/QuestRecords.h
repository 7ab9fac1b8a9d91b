#pragma once
#include "foundation/Object.h"
#include "foundation/Value.h"
#include "vantrel/domain/GameEvent.h"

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
// Stands in for the leaderboard quest.
class LeaderboardQuest : public MapRecord {
  using MapRecord::MapRecord;
};
// Stands in for the daily bonus record.
class DailyBonusData : public MapRecord {
  using MapRecord::MapRecord;
};

// The quests changed.
class QuestEvent : public GameEvent {
 public:
  static constexpr const char* QUESTS_UPDATED = "questsUpdated";
  using GameEvent::GameEvent;
};

}  // namespace vantrel::domain
