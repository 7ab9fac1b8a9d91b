#pragma once
#include <memory>
#include <vector>

#include "vantrel/game/timeline/BaseAction.h"

namespace vantrel::game::core::controllers::platform {
class Platform;
}

namespace vantrel::game::timeline::actions {

// The platforms moved at a cycle end: the fall stops from the moment this is
// scheduled until 0.1 s after their view, and the fall paths are rebuilt.
class PlatformsMoveAction : public BaseAction {
 public:
  using List = std::vector<std::shared_ptr<core::controllers::platform::Platform>>;

  explicit PlatformsMoveAction(List moved);
  ~PlatformsMoveAction() override;

  void added() override;
  void execute() override;
  float offset() const override { return 0.2f; }

 private:
  List _moved;
};

}  // namespace vantrel::game::timeline::actions
