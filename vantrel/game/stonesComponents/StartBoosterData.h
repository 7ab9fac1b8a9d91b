#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "foundation/Object.h"
#include "foundation/Value.h"

namespace vantrel::game::data {
class Position;
}

namespace vantrel::game::stonesComponents {

// One booster a level offers before the first move.
class StartBoosterData : public foundation::Object {
 public:
  static constexpr const char* TYPE = "type";
  static constexpr const char* AVAILABLE = "available";
  static constexpr const char* TEST = "test";
  static constexpr const char* COUNT = "count";
  static constexpr const char* SPAWN_AREA = "spawnArea";

  // Parses the entry map when one is given.
  explicit StartBoosterData(const foundation::Value& data = foundation::Value());
  ~StartBoosterData() override;

  // An absent count reads as 0; the spawn area drops repeated positions.
  virtual void parse(const foundation::Value& data);
  virtual bool findDuplicates(const data::Position& position) const;

  // The booster's id.
  std::optional<std::string> type;
  bool available = false;
  bool test = false;
  int count = 1;
  // Cells where the booster's stones may appear, without repeats.
  std::vector<std::shared_ptr<data::Position>> spawnArea;
};

}  // namespace vantrel::game::stonesComponents
