#pragma once
#include <string>

#include "foundation/Value.h"
#include "foundation/events/Event.h"

namespace vantrel::graphics {

// A string-named event of play on the level's dispatcher, with an optional
// payload. Neither bubbles nor can be cancelled.
class M3GameEvent : public foundation::events::Event {
 public:
  static constexpr const char* SCORES_CHANGE = "scores_change";
  // The booster controller's: a booster was applied (data: its name), on
  // the level's dispatcher; a booster eased the level (data: the balance
  // index), on the repository.
  static constexpr const char* APPLY_BOOSTER = "applyBooster";
  static constexpr const char* BOOSTER_SIMPLIFICATION = "boosterSimplification";

  explicit M3GameEvent(std::string type, foundation::Value data = foundation::Value());
  ~M3GameEvent() override;

  const foundation::Value& data() const { return _data; }
  void data(foundation::Value value) { _data = std::move(value); }

  // The payload is shared, not copied.
  std::shared_ptr<foundation::events::Event> clone() const override;

 private:
  foundation::Value _data;
};

}  // namespace vantrel::graphics
