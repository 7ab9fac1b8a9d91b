/*
 * Pairs an item name with a signed difference, both set in the constructor and without setters
 * afterwards.
 */
#pragma once
#include <string>

#include "foundation/events/Event.h"

namespace vantrel::game::events {

// A change of one level counter.
class LevelCounterEvent : public foundation::events::Event {
 public:
  LevelCounterEvent(std::string type, std::string itemName, int difference);
  ~LevelCounterEvent() override;

  // The reference is valid only while the event lives.
  const std::string& itemName() const { return _itemName; }
  int difference() const { return _difference; }

  std::shared_ptr<foundation::events::Event> clone() const override;

 private:
  std::string _itemName;
  int _difference;
};

}  // namespace vantrel::game::events
