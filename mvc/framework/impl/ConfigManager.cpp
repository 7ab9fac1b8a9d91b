#include "mvc/framework/impl/ConfigManager.h"

#include "foundation/events/Event.h"
#include "inject/reflection/ClassRegistry.h"
#include "mvc/framework/api/IConfig.h"
#include "mvc/framework/api/IContext.h"
#include "mvc/framework/api/ILogger.h"
#include "mvc/framework/api/LifecycleEvent.h"
#include "mvc/framework/impl/ClassMatcher.h"
#include "mvc/framework/impl/MvcInjector.h"
#include "mvc/framework/impl/ObjectMatcher.h"

namespace mvc::framework::impl {

using foundation::events::EventListener;
using inject::reflection::ClassRegistry;

namespace {
std::string textOf(const foundation::Value& v) {
  if (auto type = ClassMatcher::asClass(v)) return type->name();
  auto object = v.asObject();
  return object ? object->className() : v.toString();
}
}  // namespace

ConfigManager::ConfigManager(api::IContext* context)
    : _injector(context->injector().get()), _logger(context->getLogger(this)), _context(context) {
  _objectProcessor.addObjectHandler(std::make_shared<ClassMatcher>(),
                                    [this](const foundation::Value& v) { handleClass(v); });
  _objectProcessor.addObjectHandler(std::make_shared<ObjectMatcher>(),
                                    [this](const foundation::Value& v) { handleObject(v); });
  _context->addEventListener(api::LifecycleEvent::INITIALIZE, EventListener(this, &ConfigManager::initialize), false,
                             -100);
  _listening = true;
}

ConfigManager::~ConfigManager() = default;

void ConfigManager::addConfig(const foundation::Value& config) {
  // Only objects and classes can be configurations.
  const foundation::Object* key = config.asObject().get();
  if (!key || _configs.count(key)) return;
  _configs.emplace(key, config);
  _objectProcessor.processObject(config);
}

void ConfigManager::addConfigHandler(std::shared_ptr<api::IMatcher> matcher, ObjectHandler::Function handler) {
  _objectProcessor.addObjectHandler(std::move(matcher), std::move(handler));
}

void ConfigManager::handleClass(const foundation::Value& type) {
  if (_initialized) {
    _logger->debug("Already initialized. Instantiating config class {0}", {textOf(type)});
    processClass(type);
  } else {
    _logger->debug("Not yet initialized. Queuing config class {0}", {textOf(type)});
    _queue.push_back(type);
  }
}

void ConfigManager::handleObject(const foundation::Value& object) {
  if (_initialized) {
    _logger->debug("Already initialized. Injecting into config object {0}", {textOf(object)});
    processObject(object);
  } else {
    _logger->debug("Not yet initialized. Queuing config object {0}", {textOf(object)});
    _queue.push_back(object);
  }
}

void ConfigManager::initialize(foundation::events::Event&) {
  if (_initialized) return;
  _initialized = true;
  foundation::ValueArray queue;
  queue.swap(_queue);
  for (const auto& item : queue) {
    if (ClassMatcher::asClass(item)) {
      _logger->debug("Now initializing. Instantiating config class {0}", {textOf(item)});
      processClass(item);
    } else {
      _logger->debug("Now initializing. Injecting into config object {0}", {textOf(item)});
      processObject(item);
    }
  }
}

void ConfigManager::processClass(const foundation::Value& type) {
  foundation::Value instance = _injector->getOrCreateNewInstance(ClassMatcher::asClass(type));
  if (auto config = dynamic_cast<api::IConfig*>(instance.asObject().get())) config->configure();
}

void ConfigManager::processObject(const foundation::Value& object) {
  foundation::ObjectPtr target = object.asObject();
  if (!target) return;
  _injector->injectInto(target);
  if (auto config = dynamic_cast<api::IConfig*>(target.get())) {
    config->configure();
    return;
  }
  auto& registry = ClassRegistry::instance();
  if (registry.classOf(*target) && registry.hasMember(*target, "configure")) registry.callMethod(*target, "configure");
}

void ConfigManager::destroy() {
  if (_listening) {
    _context->removeEventListener(api::LifecycleEvent::INITIALIZE, EventListener(this, &ConfigManager::initialize));
    _listening = false;
  }
  _objectProcessor.removeAllHandlers();
  _queue.clear();
  _configs.clear();
}

}  // namespace mvc::framework::impl
