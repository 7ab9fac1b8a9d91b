#pragma once
#include <memory>
#include <string>
#include <vector>

#include "foundation/events/EventDispatcher.h"
#include "inject/reflection/ClassOf.h"
#include "mvc/framework/api/IContext.h"

namespace inject::reflection {
class ClassInfo;
}

namespace mvc::framework::impl {

class ConfigManager;
class ExtensionInstaller;
class Lifecycle;
class LogManager;
class MvcInjector;
class Pin;

// One scope of the framework. Owns its injector (whose parent is the parent
// context's injector once added as a child), its lifecycle, extensions,
// configurations and child contexts. Lifecycle events go out on the context.
class Context : public foundation::events::EventDispatcher, public api::IContext {
 public:
  Context();
  ~Context() override;

  const std::shared_ptr<MvcInjector>& injector() const override { return _injector; }
  unsigned logLevel() const override;
  void logLevel(unsigned value) override;
  const std::string& state() const override;
  bool uninitialized() const override;
  bool initialized() const override;
  bool active() const override;
  bool suspended() const override;
  bool destroyed() const override;

  Context& install(const foundation::ValueArray& extensions) override;
  // Installs extension classes by their C++ types.
  template <class... E>
  Context& install() {
    return install(foundation::ValueArray{classValue(inject::reflection::classOf<E>())...});
  }
  Context& configure(const foundation::ValueArray& configs) override;
  template <class... C>
  Context& configure() {
    return configure(foundation::ValueArray{classValue(inject::reflection::classOf<C>())...});
  }
  Context& addChild(const std::shared_ptr<api::IContext>& child) override;
  Context& removeChild(const std::shared_ptr<api::IContext>& child) override;
  Context& addConfigHandler(std::shared_ptr<api::IMatcher> matcher, ObjectHandlerFunction handler) override;
  std::shared_ptr<api::ILogger> getLogger(const foundation::Object* source) override;
  Context& addLogTarget(std::shared_ptr<api::ILogTarget> target) override;
  Context& detain(const foundation::ValueArray& instances) override;
  Context& detain(const foundation::Value& instance) override;
  Context& release(const foundation::ValueArray& instances) override;
  Context& release(const foundation::Value& instance) override;
  void initialize(const api::LifecycleCallback& callback = nullptr) override;
  void suspend(const api::LifecycleCallback& callback = nullptr) override;
  void resume(const api::LifecycleCallback& callback = nullptr) override;
  void destroy(const api::LifecycleCallback& callback = nullptr) override;

  Context& beforeInitializing(const api::Handler& handler) override;
  Context& whenInitializing(const api::Handler& handler) override;
  Context& afterInitializing(const api::Handler& handler) override;
  Context& beforeSuspending(const api::Handler& handler) override;
  Context& whenSuspending(const api::Handler& handler) override;
  Context& afterSuspending(const api::Handler& handler) override;
  Context& beforeResuming(const api::Handler& handler) override;
  Context& whenResuming(const api::Handler& handler) override;
  Context& afterResuming(const api::Handler& handler) override;
  Context& beforeDestroying(const api::Handler& handler) override;
  Context& whenDestroying(const api::Handler& handler) override;
  Context& afterDestroying(const api::Handler& handler) override;

  // The dispatcher operations of both bases, answered by EventDispatcher.
  void addEventListener(const std::string& type, const foundation::events::EventListener& listener,
                        bool useCapture = false, int priority = 0, bool useWeakReference = false) override;
  bool dispatchEvent(foundation::events::Event& event) override;
  using foundation::events::EventDispatcher::dispatchEvent;
  bool hasEventListener(const std::string& type) const override;
  void removeEventListener(const std::string& type, const foundation::events::EventListener& listener,
                           bool useCapture = false) override;
  bool willTrigger(const std::string& type) const override;

  std::string toString() const override { return _uid; }

  // The children in the order added.
  const std::vector<std::shared_ptr<api::IContext>>& children() const { return _children; }

 private:
  static foundation::Value classValue(const inject::reflection::ClassInfo* type);
  void onInitializing();
  void onInitialized();
  void onDestroying();
  void teardown();
  void onChildDestroyed(foundation::events::Event& event);
  void removeChildAt(std::size_t index);
  void removeChildren();

  std::shared_ptr<MvcInjector> _injector;
  std::string _uid;
  std::unique_ptr<LogManager> _logManager;
  std::vector<std::shared_ptr<api::IContext>> _children;
  std::unique_ptr<Pin> _pin;
  std::unique_ptr<Lifecycle> _lifecycle;
  std::unique_ptr<ConfigManager> _configManager;
  std::unique_ptr<ExtensionInstaller> _extensionInstaller;
  std::shared_ptr<api::ILogger> _logger;
};

}  // namespace mvc::framework::impl
