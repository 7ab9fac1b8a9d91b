#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "foundation/Object.h"
#include "foundation/Value.h"

namespace vantrel::domain {

// One line of the speech room.
class QueueSpeakItem : public foundation::Object {
 public:
  static constexpr std::int32_t GRANNY = 1;
  static constexpr std::int32_t CAT = 2;

  QueueSpeakItem(std::int32_t type, std::int32_t subType, std::string textId, std::int32_t delay)
      : type(type), subType(subType), textId(std::move(textId)), delay(delay) {}
  static std::shared_ptr<QueueSpeakItem> parse(const foundation::Value& data);

  std::int32_t type;
  std::int32_t subType;
  std::string textId;
  std::int32_t delay;
};

// One visit of the speech room: the location after which it shows (0: after
// the tenth level), its test group, the dishes shown and the lines.
class SpeakData : public foundation::Object {
 public:
  SpeakData() = default;
  explicit SpeakData(int location) : location(location) {}

  virtual void parse(const foundation::Value& data);
  // Group 0 is for every group.
  virtual bool availableGroup(std::int32_t group) const { return testAB == 0 || testAB == group; }
  virtual std::string speakDataJson() const;

  std::int32_t id = 0;
  int location = 0;
  std::int32_t testAB = 0;
  std::vector<std::string> dishs;
  std::vector<std::shared_ptr<QueueSpeakItem>> queueSpeak;
};

using SpeakDataPtr = std::shared_ptr<SpeakData>;

// The speech of the game configuration's "actorSpeech", in its order.
class SpeakConfig : public foundation::Object {
 public:
  explicit SpeakConfig(const foundation::Value& data = foundation::Value()) { parseData(data); }
  void parseData(const foundation::Value& data);

  std::vector<SpeakDataPtr> listData;
};

}  // namespace vantrel::domain
