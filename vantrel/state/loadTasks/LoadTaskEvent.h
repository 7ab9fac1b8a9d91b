#pragma once
#include <memory>

#include "foundation/events/Event.h"

namespace vantrel::state::loadTasks {

class AbstractLoadTask;

// A load task's progress or completion; the controller's own completion
// carries no task.
class LoadTaskEvent : public foundation::events::Event {
 public:
  static constexpr const char* PROGRESS = "progress";
  static constexpr const char* COMPLETE = "complete";

  LoadTaskEvent(std::string type, std::shared_ptr<AbstractLoadTask> task);
  ~LoadTaskEvent() override;
  std::shared_ptr<foundation::events::Event> clone() const override;

  std::shared_ptr<AbstractLoadTask> task;
};

}  // namespace vantrel::state::loadTasks
