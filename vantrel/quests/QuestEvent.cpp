/*
 * Builds a quest event around a moved-in payload and clones it as a QuestEvent, so copies keep
 * their data.
 */
#include "vantrel/quests/QuestEvent.h"

#include <memory>

namespace vantrel::quests {

QuestEvent::QuestEvent(std::string type, foundation::Value data) : Event(std::move(type)), _data(std::move(data)) {}

QuestEvent::~QuestEvent() = default;

std::shared_ptr<foundation::events::Event> QuestEvent::clone() const {
  return std::make_shared<QuestEvent>(_type, _data);
}

}  // namespace vantrel::quests
