/*
 * The contract through which extensions reach the context they are installed in. An extension
 * receives it in extend(), adds mappings through injector() and registers handlers for lifecycle
 * transitions. Initialize, suspend, resume and destroy each have one method that requests the
 * transition and three that register handlers, named before, when and after. The setup and
 * registration methods return an IContext reference, so calls can be chained.
 */
#pragma once
#include <functional>
#include <memory>
#include <string>

#include "foundation/Value.h"
#include "foundation/events/IEventDispatcher.h"
#include "mvc/framework/api/Handlers.h"

namespace mvc::framework::impl {
class MvcInjector;
}

namespace mvc::framework::api {

class ILogger;
class ILogTarget;
class IMatcher;

// One scope of the framework: an injector, a lifecycle, extensions,
// configurations and child contexts. Lifecycle events go out on the context.
class IContext : public foundation::events::IEventDispatcher {
 public:
  // What addConfigHandler hands each matching configuration to.
  using ObjectHandlerFunction = std::function<void(const foundation::Value&)>;

  // Returns a reference to a shared pointer: copy it to keep the injector alive, or hold a weak
  // pointer to learn that it is gone, as EventCommandMap does.
  virtual const std::shared_ptr<impl::MvcInjector>& injector() const = 0;
  virtual unsigned logLevel() const = 0;
  virtual void logLevel(unsigned value) = 0;
  virtual const std::string& state() const = 0;
  virtual bool uninitialized() const = 0;
  virtual bool initialized() const = 0;
  virtual bool active() const = 0;
  virtual bool suspended() const = 0;
  virtual bool destroyed() const = 0;

  // Extensions and configurations: class handles (ClassInfo values) or objects.
  virtual IContext& install(const foundation::ValueArray& extensions) = 0;
  virtual IContext& configure(const foundation::ValueArray& configs) = 0;
  virtual IContext& addChild(const std::shared_ptr<IContext>& child) = 0;
  virtual IContext& removeChild(const std::shared_ptr<IContext>& child) = 0;
  virtual IContext& addConfigHandler(std::shared_ptr<IMatcher> matcher, ObjectHandlerFunction handler) = 0;
  // The source is a plain pointer, so a constructor can pass this before any shared pointer to the
  // object exists, as EventCommandMap does.
  virtual std::shared_ptr<ILogger> getLogger(const foundation::Object* source) = 0;
  virtual IContext& addLogTarget(std::shared_ptr<ILogTarget> target) = 0;
  virtual IContext& detain(const foundation::ValueArray& instances) = 0;
  virtual IContext& detain(const foundation::Value& instance) = 0;
  virtual IContext& release(const foundation::ValueArray& instances) = 0;
  virtual IContext& release(const foundation::Value& instance) = 0;
  // The default becomes an empty std::function, which throws when called, so an implementation
  // must test the callback first. The same holds for the three transitions below.
  virtual void initialize(const LifecycleCallback& callback = nullptr) = 0;
  virtual void suspend(const LifecycleCallback& callback = nullptr) = 0;
  virtual void resume(const LifecycleCallback& callback = nullptr) = 0;
  virtual void destroy(const LifecycleCallback& callback = nullptr) = 0;

  // EventDispatcherExtension starts its lifecycle relay from a handler registered here.
  virtual IContext& beforeInitializing(const Handler& handler) = 0;
  virtual IContext& whenInitializing(const Handler& handler) = 0;
  virtual IContext& afterInitializing(const Handler& handler) = 0;
  virtual IContext& beforeSuspending(const Handler& handler) = 0;
  virtual IContext& whenSuspending(const Handler& handler) = 0;
  virtual IContext& afterSuspending(const Handler& handler) = 0;
  virtual IContext& beforeResuming(const Handler& handler) = 0;
  virtual IContext& whenResuming(const Handler& handler) = 0;
  virtual IContext& afterResuming(const Handler& handler) = 0;
  virtual IContext& beforeDestroying(const Handler& handler) = 0;
  virtual IContext& whenDestroying(const Handler& handler) = 0;
  // The counterpart for cleanup: EventDispatcherExtension ends its relay here, when the context
  // can still be reached to remove the listeners.
  virtual IContext& afterDestroying(const Handler& handler) = 0;

  // The context's id.
  virtual std::string toString() const = 0;
};

}  // namespace mvc::framework::api
