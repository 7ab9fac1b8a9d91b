/*
 * Installs extensions into one context. A class handle is first turned into an instance that goes
 * through install again, so classes and objects meet the same duplicate check, are kept in
 * _extensions and have their extend step run at once.
 */
#include "mvc/framework/impl/ExtensionInstaller.h"

#include <typeinfo>

#include "inject/reflection/ClassRegistry.h"
#include "mvc/framework/api/IContext.h"
#include "mvc/framework/api/IExtension.h"
#include "mvc/framework/api/ILogger.h"
#include "mvc/framework/impl/ClassMatcher.h"
#include "mvc/framework/impl/ReferenceProvider.h"

namespace mvc::framework::impl {

using inject::reflection::ClassRegistry;

ExtensionInstaller::ExtensionInstaller(api::IContext* context)
    : _context(context), _logger(context->getLogger(this)) {}

ExtensionInstaller::~ExtensionInstaller() = default;

void ExtensionInstaller::install(const foundation::Value& extension) {
  if (auto type = ClassMatcher::asClass(extension)) {
    install(foundation::Value(ClassRegistry::createInstance(type, {})));
    return;
  }
  foundation::ObjectPtr object = extension.asObject();
  if (!object) return;
  const foundation::Object& instance = *object;
  std::type_index key(typeid(instance));
  // The key is the object's dynamic type, so a second object of a class is dropped even if it was
  // set up differently.
  if (_classes.count(key)) return;
  _logger->debug("Installing extension {0}", {object->className()});
  // Recorded before extend runs, so an extension that installs its own class again from there
  // returns above instead of recursing.
  _classes.insert(key);
  _extensions.push_back(object);
  if (auto typed = dynamic_cast<api::IExtension*>(object.get())) {
    typed->extend(*_context);
    return;
  }
  auto& registry = ClassRegistry::instance();
  if (registry.classOf(*object) && registry.hasMember(*object, "extend"))
    registry.callMethod(*object, "extend", {ReferenceProvider::unowned(dynamic_cast<foundation::Object*>(_context))});
}

void ExtensionInstaller::destroy() {
  _classes.clear();
  // The member is emptied first; the objects are released when this local goes out of scope.
  auto extensions = std::move(_extensions);
  _extensions.clear();
}

}  // namespace mvc::framework::impl
