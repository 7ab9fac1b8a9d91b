#include "vantrel/app/DeviceServices.h"

#include "foundation/Cc.h"
#include "foundation/Value.h"
#include "host/engine/Application.h"
#include "vantrel/app/Repository.h"

namespace vantrel::app {

void DeviceServices::configureUncaughtErrors() {
  // The engine's messages go to the log; its errors to the error report.
  host::engine::Application::hooks().log = [](const std::string& message, bool isError) {
    if (!isError) {
      Cc::log(message);
      return;
    }
    Cc::error(message);
    if (Repository* repository = Repository::getInstance())
      repository->errorGame(foundation::Value(message), "Uncaught error");
  };
}

}  // namespace vantrel::app
