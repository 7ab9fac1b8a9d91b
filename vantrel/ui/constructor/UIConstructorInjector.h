#pragma once
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "foundation/Object.h"
#include "inject/reflection/ClassInfo.h"
#include "vantrel/ui/constructor/UIConstructorInjectionPoint.h"

namespace vantrel::ui::constructor {

// The template bindings of one screen class, read once from its injection
// metadata: fields tagged "IG" with a path, and the class-level "OIG" moves
// of paths. Kept in the order they were read, so that where several apply
// the first one read always wins.
class UIConstructorInjector : public foundation::Object {
 public:
  static constexpr const char* ROOT_INJECTION_OBJECT = "rootUI";
  // One binding of an element: its owner ("rootUI" or a nested element's path).
  using Owners = std::vector<std::pair<std::string, std::shared_ptr<UIConstructorInjectionPoint>>>;

  // The cached injector of that class; an empty one for none.
  static std::shared_ptr<UIConstructorInjector> getInjector(inject::ClassRef type);
  static const std::vector<std::string>& defaultClasses();

  explicit UIConstructorInjector(inject::ClassRef type);

  virtual void analizeInjections(inject::ClassRef type, const std::string& ownerPath);
  // Null for a path nobody binds (and for the empty path).
  virtual const Owners* getInjections(const std::string& path) const;
  virtual inject::ClassRef getInjectionClass(const std::string& path) const;
  virtual void clear() {}
  virtual std::string getCorrectPath(const std::string& path) const;

  bool empty() const { return _injectionPoint.empty(); }

 private:
  // Nested custom classes analysed under one owner, so a class that holds
  // itself cannot loop.
  int _depth = 0;
  std::unordered_map<std::string, Owners> _injectionPoint;
  std::vector<std::pair<std::string, std::string>> _overridePaths;
};

}  // namespace vantrel::ui::constructor
