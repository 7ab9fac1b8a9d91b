/*
 * Registers two slash commands on the console, each of which inverts a static flag of net::Method
 * and logs the value it now has. The flags belong to the class, so a switch outlives the manager
 * that registered it, and running the same command twice brings the earlier value back.
 */
#include "vantrel/admin/M3ConsoleManager.h"

#include "foundation/Cc.h"
#include "inject/reflection/ClassBuilder.h"
#include "vantrel/net/Method.h"
#include "vantrel/state/StateManager.h"

namespace vantrel::admin {

INJECT_CLASS(M3ConsoleManager, "com.tramlo.vantrel.admin.M3ConsoleManager", nullptr, nullptr).ctor<>();

M3ConsoleManager::M3ConsoleManager(std::shared_ptr<state::StateManager> stateManager)
    : _stateManager(std::move(stateManager)) {
  // Registration happens in the constructor: the commands are not added until a manager is made.
  Cc::addSlashCommand("softUpdClient", foundation::ConsoleCommand(&M3ConsoleManager::suClient));
  Cc::addSlashCommand("softUpdStatic", foundation::ConsoleCommand(&M3ConsoleManager::suStatic));
}

void M3ConsoleManager::suClient(const std::string&) {
  net::Method::__debug_versionMakeOld = !net::Method::__debug_versionMakeOld;
  Cc::log(std::string("Method.__versionMakeOld is now = ") + (net::Method::__debug_versionMakeOld ? "true" : "false"));
}

void M3ConsoleManager::suStatic(const std::string&) {
  net::Method::__debug_staticVersionMakeOld = !net::Method::__debug_staticVersionMakeOld;
  Cc::log(std::string("Method.__staticVersionMakeOld is now = ") +
          (net::Method::__debug_staticVersionMakeOld ? "true" : "false"));
}

}  // namespace vantrel::admin
