#pragma once
#include <memory>
#include <string>

#include "foundation/Object.h"
#include "inject/reflection/InjectDeclare.h"

namespace vantrel::state {
class StateManager;
}

namespace vantrel::admin {

// Stands in for the administrators' console command set: made with the
// state manager and injected; of its commands it registers only the two
// server-version test switches (softUpdClient, softUpdStatic).
class M3ConsoleManager : public foundation::Object {
 public:
  explicit M3ConsoleManager(std::shared_ptr<state::StateManager> stateManager = nullptr);
  state::StateManager* stateManager() const { return _stateManager.get(); }

  // Flip the calls' outdated-version switches and log the new value. Static:
  // the console keeps its commands after this object is gone.
  static void suClient(const std::string& arguments);
  static void suStatic(const std::string& arguments);

 private:
  std::shared_ptr<state::StateManager> _stateManager;
  INJECT_DECLARE();
};

}  // namespace vantrel::admin
