#pragma once
#include <map>
#include <memory>

#include "foundation/Object.h"
#include "foundation/Value.h"
#include "mvc/framework/impl/ObjectProcessor.h"

namespace foundation::events {
class Event;
}
namespace mvc::framework::api {
class IContext;
class IInjector;
class ILogger;
class IMatcher;
}  // namespace mvc::framework::api

namespace mvc::framework::impl {

// Collects configurations: classes are instantiated through the context's
// injector, objects are injected into, and each is then configured. Before
// the context initializes they wait in a queue worked off during its
// "initialize" event, after the when-initializing handlers.
class ConfigManager : public foundation::Object {
 public:
  explicit ConfigManager(api::IContext* context);
  ~ConfigManager() override;

  void addConfig(const foundation::Value& config);
  void addConfigHandler(std::shared_ptr<api::IMatcher> matcher, ObjectHandler::Function handler);
  void destroy();

  // Listener for the context's "initialize" event.
  void initialize(foundation::events::Event& event);

 private:
  void handleClass(const foundation::Value& type);
  void handleObject(const foundation::Value& object);
  void processClass(const foundation::Value& type);
  void processObject(const foundation::Value& object);

  ObjectProcessor _objectProcessor;
  // Keyed by identity; the value keeps the configuration alive.
  std::map<const foundation::Object*, foundation::Value> _configs;
  foundation::ValueArray _queue;
  api::IInjector* _injector;
  std::shared_ptr<api::ILogger> _logger;
  bool _initialized = false;
  api::IContext* _context;
  bool _listening = false;
};

}  // namespace mvc::framework::impl
