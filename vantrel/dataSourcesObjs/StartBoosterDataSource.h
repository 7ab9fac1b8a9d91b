#pragma once
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "foundation/Object.h"
#include "foundation/Value.h"

namespace vantrel::game::stonesComponents {
class StartBoosterData;
}

namespace vantrel::dataSourcesObjs {

// The boosters a level offers before its first move.
class StartBoosterDataSource : public foundation::Object {
 public:
  static constexpr const char* FIRST_MOVE = "firstMove";
  static constexpr const char* START_BOOSTERS = "startBoosters";

  using BoosterMap = std::map<std::string, std::shared_ptr<game::stonesComponents::StartBoosterData>, std::less<>>;

  // Parses the map when one is given.
  explicit StartBoosterDataSource(const foundation::Value& data = foundation::Value());
  ~StartBoosterDataSource() override;

  // Entries that are no map are skipped; a later entry of a type replaces
  // the earlier one.
  virtual void parse(const foundation::Value& data);
  virtual bool isAvailable(std::string_view boosterName) const;
  // Null when the level names no such booster.
  virtual std::shared_ptr<game::stonesComponents::StartBoosterData> getData(std::string_view boosterName) const;
  // Replaces an entry of the same type; leaves isAvailableOnLevel alone.
  virtual void addData(std::shared_ptr<game::stonesComponents::StartBoosterData> bosterData);
  virtual bool isAvailableOnLevel() const { return _availableOnLevel; }

  BoosterMap startBoosters;
  int firstMove = 0;

 private:
  bool _availableOnLevel = false;
};

}  // namespace vantrel::dataSourcesObjs
