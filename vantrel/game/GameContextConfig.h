#pragma once
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "foundation/Object.h"

namespace inject {
class Injector;
namespace reflection {
class ClassInfo;
}
}  // namespace inject
namespace mvc::extensions::eventCommandMap::api {
class IEventCommandMap;
}
namespace mvc::framework::api {
class IContext;
}
namespace mvc::framework::impl {
class Context;
}

namespace vantrel::game {

// The child context one level runs in: its own injector under the
// application's, its own event-to-command map with the level's field and
// analytics commands, and the title's logic classes mapped into it.
// Everything made by that injector goes with dispose.
class GameContextConfig : public foundation::Object {
 public:
  using ClassRef = const inject::reflection::ClassInfo*;

  // Where the application context maps the class to use.
  static constexpr const char* CONFIG_CLASS = "configClass";

  // Builds the level context under the application context. When a step
  // throws, what was built is taken down again before the error goes on.
  explicit GameContextConfig(const std::shared_ptr<mvc::framework::api::IContext>& appContext);
  ~GameContextConfig() override;

  virtual void mapComponents();
  virtual void initFieldCommands();
  virtual void initOurAnalyticsCommands();
  // Remembers the class for the teardown; one class per event name.
  virtual void map(const std::string& eventName, ClassRef commandClass,
                   const std::optional<std::string>& executeMethod = std::nullopt);
  virtual void changeMap(const std::string& eventName, ClassRef oldCommandClass, ClassRef newCommandClass,
                         const std::optional<std::string>& executeMethod = std::nullopt);
  virtual std::shared_ptr<inject::Injector> injector() const;
  // Unmaps the commands, tears the injector down, destroys the context.
  virtual void dispose();

  // What map has recorded, in the order the event names were first mapped.
  const std::vector<std::pair<std::string, ClassRef>>& commandsList() const { return _commandsList; }

 protected:
  // For subclasses whose overrides must take part: builds nothing; the
  // subclass calls build from its own constructor.
  struct Deferred {};
  explicit GameContextConfig(Deferred);
  void build(const std::shared_ptr<mvc::framework::api::IContext>& appContext);

  std::shared_ptr<mvc::framework::impl::Context> _context;
  std::vector<std::pair<std::string, ClassRef>> _commandsList;
  std::shared_ptr<mvc::extensions::eventCommandMap::api::IEventCommandMap> _commandMap;

 private:
  void unmapAll();
  // Undoes a build that failed part of the way.
  void abandon(const std::shared_ptr<mvc::framework::api::IContext>& appContext);
};

}  // namespace vantrel::game
