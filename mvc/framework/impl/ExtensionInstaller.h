#pragma once
#include <memory>
#include <set>
#include <typeindex>
#include <vector>

#include "foundation/Object.h"
#include "foundation/Value.h"

namespace mvc::framework::api {
class IContext;
class ILogger;
}  // namespace mvc::framework::api

namespace mvc::framework::impl {

// Runs the extend step of each extension given, once per extension class.
class ExtensionInstaller : public foundation::Object {
 public:
  explicit ExtensionInstaller(api::IContext* context);
  ~ExtensionInstaller() override;

  // A class handle is instantiated without arguments and without injection.
  void install(const foundation::Value& extension);
  // Forgets the classes and lets the extensions go.
  void destroy();

 private:
  std::set<std::type_index> _classes;
  // Extensions live as long as their context (or until its teardown), so
  // that the handlers they registered may refer to them.
  std::vector<foundation::ObjectPtr> _extensions;
  api::IContext* _context;
  std::shared_ptr<api::ILogger> _logger;
};

}  // namespace mvc::framework::impl
