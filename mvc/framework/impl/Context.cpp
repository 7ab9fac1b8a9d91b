#include "mvc/framework/impl/Context.h"

#include "inject/mapping/InjectionMapping.h"
#include "inject/reflection/ClassBuilder.h"
#include "inject/utils/UID.h"
#include "mvc/framework/api/ILogger.h"
#include "mvc/framework/api/LifecycleEvent.h"
#include "mvc/framework/impl/ConfigManager.h"
#include "mvc/framework/impl/ExtensionInstaller.h"
#include "mvc/framework/impl/Lifecycle.h"
#include "mvc/framework/impl/LogManager.h"
#include "mvc/framework/impl/MvcInjector.h"
#include "mvc/framework/impl/Pin.h"
#include "mvc/framework/impl/ReferenceProvider.h"

namespace mvc::framework::impl {

using foundation::events::Event;
using foundation::events::EventListener;

INJECT_INTERFACE(api::IContext, "mvc.framework.api.IContext", nullptr);
INJECT_EXTERNAL_CLASS(Context, "mvc.framework.impl.Context", nullptr, nullptr).ctor<>();

Context::Context()
    : _uid(inject::utils::UID::create(classValue(inject::reflection::classOf<Context>()))),
      _logManager(std::make_unique<LogManager>()) {
  _injector = std::make_shared<MvcInjector>();
  // Neither mapping owns what it answers with: the injector belongs to us.
  _injector->map(inject::reflection::classOf<api::IInjector>())
      .toProvider(std::make_shared<ReferenceProvider>(static_cast<inject::Injector*>(_injector.get())));
  _injector->map(inject::reflection::classOf<api::IContext>())
      .toProvider(std::make_shared<ReferenceProvider>(static_cast<foundation::events::EventDispatcher*>(this)));

  _logger = _logManager->getLogger(this);
  _pin = std::make_unique<Pin>(static_cast<foundation::events::EventDispatcher*>(this));
  _lifecycle = std::make_unique<Lifecycle>(static_cast<foundation::events::EventDispatcher*>(this));
  _configManager = std::make_unique<ConfigManager>(this);
  _extensionInstaller = std::make_unique<ExtensionInstaller>(this);

  beforeInitializing(api::Handler(this, &Context::onInitializing));
  afterInitializing(api::Handler(this, &Context::onInitialized));
  beforeDestroying(api::Handler(this, &Context::onDestroying));
  afterDestroying(api::Handler(this, &Context::teardown));
}

Context::~Context() {
  // Children may outlive us: leave them nothing that points back here.
  for (const auto& child : _children) {
    child->removeEventListener(api::LifecycleEvent::POST_DESTROY, EventListener(this, &Context::onChildDestroyed));
    if (child->injector()->parentInjector() == _injector.get()) child->injector()->parentInjector(nullptr);
  }
  // Handlers may hold the last reference to an extension that removes its
  // listeners from us when it goes: let it go while we are still whole.
  _extensionInstaller.reset();
  _configManager.reset();
  _lifecycle.reset();
  _pin.reset();
}

foundation::Value Context::classValue(const inject::reflection::ClassInfo* type) { return type->toValue(); }

unsigned Context::logLevel() const { return _logManager->logLevel(); }
void Context::logLevel(unsigned value) { _logManager->logLevel(value); }
const std::string& Context::state() const { return _lifecycle->state(); }
bool Context::uninitialized() const { return _lifecycle->uninitialized(); }
bool Context::initialized() const { return _lifecycle->initialized(); }
bool Context::active() const { return _lifecycle->active(); }
bool Context::suspended() const { return _lifecycle->suspended(); }
bool Context::destroyed() const { return _lifecycle->destroyed(); }

Context& Context::install(const foundation::ValueArray& extensions) {
  for (const auto& e : extensions) _extensionInstaller->install(e);
  return *this;
}

Context& Context::configure(const foundation::ValueArray& configs) {
  for (const auto& c : configs) _configManager->addConfig(c);
  return *this;
}

Context& Context::addConfigHandler(std::shared_ptr<api::IMatcher> matcher, ObjectHandlerFunction handler) {
  _configManager->addConfigHandler(std::move(matcher), std::move(handler));
  return *this;
}

std::shared_ptr<api::ILogger> Context::getLogger(const foundation::Object* source) {
  return _logManager->getLogger(source);
}

Context& Context::addLogTarget(std::shared_ptr<api::ILogTarget> target) {
  _logManager->addLogTarget(std::move(target));
  return *this;
}

Context& Context::detain(const foundation::ValueArray& instances) {
  _pin->detain(foundation::Value(std::make_shared<foundation::ValueArray>(instances)));
  return *this;
}
Context& Context::detain(const foundation::Value& instance) {
  _pin->detain(instance);
  return *this;
}
Context& Context::release(const foundation::ValueArray& instances) {
  _pin->release(foundation::Value(std::make_shared<foundation::ValueArray>(instances)));
  return *this;
}
Context& Context::release(const foundation::Value& instance) {
  _pin->release(instance);
  return *this;
}

void Context::initialize(const api::LifecycleCallback& callback) { _lifecycle->initialize(callback); }
void Context::suspend(const api::LifecycleCallback& callback) { _lifecycle->suspend(callback); }
void Context::resume(const api::LifecycleCallback& callback) { _lifecycle->resume(callback); }
void Context::destroy(const api::LifecycleCallback& callback) { _lifecycle->destroy(callback); }

Context& Context::beforeInitializing(const api::Handler& handler) {
  _lifecycle->beforeInitializing(handler);
  return *this;
}
Context& Context::whenInitializing(const api::Handler& handler) {
  _lifecycle->whenInitializing(handler);
  return *this;
}
Context& Context::afterInitializing(const api::Handler& handler) {
  _lifecycle->afterInitializing(handler);
  return *this;
}
Context& Context::beforeSuspending(const api::Handler& handler) {
  _lifecycle->beforeSuspending(handler);
  return *this;
}
Context& Context::whenSuspending(const api::Handler& handler) {
  _lifecycle->whenSuspending(handler);
  return *this;
}
Context& Context::afterSuspending(const api::Handler& handler) {
  _lifecycle->afterSuspending(handler);
  return *this;
}
Context& Context::beforeResuming(const api::Handler& handler) {
  _lifecycle->beforeResuming(handler);
  return *this;
}
Context& Context::whenResuming(const api::Handler& handler) {
  _lifecycle->whenResuming(handler);
  return *this;
}
Context& Context::afterResuming(const api::Handler& handler) {
  _lifecycle->afterResuming(handler);
  return *this;
}
Context& Context::beforeDestroying(const api::Handler& handler) {
  _lifecycle->beforeDestroying(handler);
  return *this;
}
Context& Context::whenDestroying(const api::Handler& handler) {
  _lifecycle->whenDestroying(handler);
  return *this;
}
Context& Context::afterDestroying(const api::Handler& handler) {
  _lifecycle->afterDestroying(handler);
  return *this;
}

void Context::addEventListener(const std::string& type, const EventListener& listener, bool useCapture,
                               int priority, bool useWeakReference) {
  EventDispatcher::addEventListener(type, listener, useCapture, priority, useWeakReference);
}
bool Context::dispatchEvent(Event& event) { return EventDispatcher::dispatchEvent(event); }
bool Context::hasEventListener(const std::string& type) const { return EventDispatcher::hasEventListener(type); }
void Context::removeEventListener(const std::string& type, const EventListener& listener, bool useCapture) {
  EventDispatcher::removeEventListener(type, listener, useCapture);
}
bool Context::willTrigger(const std::string& type) const { return EventDispatcher::willTrigger(type); }

Context& Context::addChild(const std::shared_ptr<api::IContext>& child) {
  if (!child) return *this;
  for (const auto& c : _children)
    if (c == child) return *this;
  _logger->info("Adding child context {0}", {child->toString()});
  if (!child->uninitialized()) _logger->warn("Child context {0} must be uninitialized", {child->toString()});
  if (child->injector()->parentInjector())
    _logger->warn("Child context {0} must not have a parent Injector", {child->toString()});
  _children.push_back(child);
  child->injector()->parentInjector(_injector.get());
  child->addEventListener(api::LifecycleEvent::POST_DESTROY, EventListener(this, &Context::onChildDestroyed));
  return *this;
}

Context& Context::removeChild(const std::shared_ptr<api::IContext>& child) {
  for (std::size_t i = 0; i < _children.size(); ++i) {
    if (_children[i] == child) {
      removeChildAt(i);
      return *this;
    }
  }
  _logger->warn("Child context {0} must be a child of {1}", {child ? child->toString() : "null", _uid});
  return *this;
}

void Context::removeChildAt(std::size_t index) {
  // Keep the child alive until it is fully detached.
  std::shared_ptr<api::IContext> child = _children[index];
  _logger->info("Removing child context {0}", {child->toString()});
  _children.erase(_children.begin() + static_cast<std::ptrdiff_t>(index));
  child->injector()->parentInjector(nullptr);
  child->removeEventListener(api::LifecycleEvent::POST_DESTROY, EventListener(this, &Context::onChildDestroyed));
}

void Context::onChildDestroyed(Event& event) {
  for (std::size_t i = 0; i < _children.size(); ++i) {
    if (dynamic_cast<foundation::Object*>(_children[i].get()) == event.target()) {
      removeChildAt(i);
      return;
    }
  }
  _logger->warn("Child context {0} must be a child of {1}", {"unknown", _uid});
}

void Context::removeChildren() {
  while (!_children.empty()) removeChildAt(0);
}

void Context::onInitializing() { _logger->info("Initializing..."); }
void Context::onInitialized() { _logger->info("Initialize complete"); }
void Context::onDestroying() { _logger->info("Destroying..."); }

void Context::teardown() {
  _extensionInstaller->destroy();
  _configManager->destroy();
  _pin->releaseAll();
  _injector->teardown();
  removeChildren();
  _logger->info("Destroy complete");
  _logManager->removeAllTargets();
}

}  // namespace mvc::framework::impl
