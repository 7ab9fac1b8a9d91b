#pragma once
#include <array>
#include <string>

#include "vantrel/state/StateManager.h"

namespace vantrel::domain {
class DowntimeController;
}

namespace vantrel::state {

// The match-3 engine's state manager: the groups of state names, and the
// map's restart.
class M3StateManager : public StateManager {
 public:
  static const std::array<const char*, 3> MAP;
  static const std::array<const char*, 2> TREE;
  static const std::array<const char*, 3> LEVEL;
  // Whether the name is one of the group's.
  template <std::size_t N>
  static bool inGroup(const std::array<const char*, N>& group, const std::string& name) {
    for (const char* member : group)
      if (name == member) return true;
    return false;
  }

  void initialize(foundation::events::Event* event) override;
  // Loads the current map or tree state again.
  virtual void restartMapState();

 protected:
  std::shared_ptr<domain::DowntimeController> _downtimeController;

 private:
  INJECT_DECLARE();
};

}  // namespace vantrel::state
