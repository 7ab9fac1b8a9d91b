/*
 * Turns a class's JSON injection metadata into a lookup table from template path to the fields
 * bound there. getInjector builds one injector per class name and hands out the same one
 * afterwards; the analysis runs in the constructor, and the lookups then read its result. It walks
 * from the class up through its superclasses and descends into custom field types, so a nested
 * class's bindings land under the path of the element that holds it. Path moves are gathered on
 * the same walk and applied as each binding is read, so a move affects only bindings read after
 * it.
 */
#include "vantrel/ui/constructor/UIConstructorInjector.h"

#include <algorithm>
#include <map>

#include "foundation/Value.h"
#include "foundation/ValueMap.h"
#include "foundation/misc/JsonExtension.h"
#include "inject/reflection/ClassRegistry.h"

namespace vantrel::ui::constructor {

namespace {
using inject::ClassRef;
using inject::reflection::ClassRegistry;
constexpr int MAX_NESTED_CLASSES = 16;

// Function-local, so the map is constructed on first use, even if a static initialiser elsewhere
// asks for an injector early.
std::map<std::string, std::shared_ptr<UIConstructorInjector>>& cache() {
  static std::map<std::string, std::shared_ptr<UIConstructorInjector>> injectors;
  return injectors;
}

// The "value" of the params entry at index, as text.
std::string paramValue(const foundation::Value& params, std::size_t index) {
  const foundation::Value& entry = params[index];
  return entry["value"].isString() ? entry["value"].asString() : std::string();
}
}  // namespace

const std::vector<std::string>& UIConstructorInjector::defaultClasses() {
  static const std::vector<std::string> names = {
      "lumen.display.Sprite", "lumen.display.DisplayObjectContainer", "lumen.display.DisplayObject",
      "lumen.text.TextField", "com.tramlo.vantrel.ui.constructor.elements.UIButton"};
  return names;
}

std::shared_ptr<UIConstructorInjector> UIConstructorInjector::getInjector(ClassRef type) {
  const std::string key = type ? ClassRegistry::className(type) : std::string();
  auto& slot = cache()[key];
  if (!slot) slot = std::make_shared<UIConstructorInjector>(type);
  return slot;
}

UIConstructorInjector::UIConstructorInjector(ClassRef type) {
  if (type) analizeInjections(type, ROOT_INJECTION_OBJECT);
}

void UIConstructorInjector::analizeInjections(ClassRef type, const std::string& ownerPath) {
  // The outermost class runs at depth 0 and nested ones at 1 to 16. A call at depth 17 returns
  // here, while the field that led to it still gets its own binding.
  if (_depth > MAX_NESTED_CLASSES) return;
  const std::string prefix = ownerPath == ROOT_INJECTION_OBJECT ? std::string() : ownerPath + ".";
  for (ClassRef each = type; each; each = ClassRegistry::superclass(each)) {
    const std::string* text = ClassRegistry::metadataText(each);
    if (!text || text->empty()) continue;
    const foundation::Value meta = vantrel::misc::JsonExtension::jsonToDictionary(*text);
    if (!meta.isMap()) continue;
    if (meta["meta"].isArray())
      for (const foundation::Value& tag : meta["meta"].asArray()) {
        if (tag["name"] != foundation::Value("OIG")) continue;
        const std::string from = paramValue(tag["params"], 0), to = paramValue(tag["params"], 1);
        // The walk starts at the most derived class, so a subclass's move of a path beats a
        // superclass's move of the same path.
        const bool known = std::any_of(_overridePaths.begin(), _overridePaths.end(),
                                       [&](const auto& entry) { return entry.first == from; });
        if (!known) _overridePaths.emplace_back(from, to);
      }
    if (!meta["vars"].isArray()) continue;
    for (const foundation::Value& var : meta["vars"].asArray()) {
      if (!var["metadata"].isArray()) continue;
      for (const foundation::Value& tag : var["metadata"].asArray()) {
        if (tag["name"] != foundation::Value("IG")) continue;
        const foundation::Value& tagPath = tag["value"][std::size_t{0}]["value"];
        if (!tagPath.isString() || !var["name"].isString()) continue;
        // The move is looked up on the path as tagged, before the owner's prefix goes on. Under
        // owner "top", a tag "ok" with no move is stored as "top.ok".
        const std::string path = prefix + getCorrectPath(tagPath.asString());
        const std::string typeName = var["type"].isString() ? var["type"].asString() : std::string();
        ClassRef custom = nullptr;
        const auto& defaults = defaultClasses();
        // Default types, and names the registry cannot resolve, are bound without a custom class
        // and are not searched for nested bindings.
        if (!typeName.empty() && std::find(defaults.begin(), defaults.end(), typeName) == defaults.end()) {
          custom = ClassRegistry::instance().resolve(typeName);
          if (custom) {
            ++_depth;
            analizeInjections(custom, path);
            --_depth;
          }
        }
        auto point = std::make_shared<UIConstructorInjectionPoint>(var["name"].asString(), custom);
        Owners& owners = _injectionPoint[path];
        auto same = std::find_if(owners.begin(), owners.end(), [&](const auto& entry) { return entry.first == ownerPath; });
        if (same != owners.end())
          same->second = std::move(point);
        else
          owners.emplace_back(ownerPath, std::move(point));
      }
    }
  }
}

const UIConstructorInjector::Owners* UIConstructorInjector::getInjections(const std::string& path) const {
  if (path.empty()) return nullptr;
  auto it = _injectionPoint.find(path);
  return it == _injectionPoint.end() ? nullptr : &it->second;
}

ClassRef UIConstructorInjector::getInjectionClass(const std::string& path) const {
  // Owners whose field has no custom class are passed over; the first one that has a class
  // decides.
  if (const Owners* owners = getInjections(path))
    for (const auto& entry : *owners)
      if (entry.second->customClass) return entry.second->customClass;
  return nullptr;
}

// An exact move beats a move of a leading part, whatever order they were read in. With "panel"
// moved to "box", "panel.ok" becomes "box.ok", while "panelTwo" stays as it is because a dot must
// follow the match. The result is not moved a second time.
std::string UIConstructorInjector::getCorrectPath(const std::string& path) const {
  for (const auto& entry : _overridePaths)
    if (entry.first == path) return entry.second;
  for (const auto& entry : _overridePaths) {
    const std::string& from = entry.first;
    if (!from.empty() && path.size() > from.size() && path.compare(0, from.size(), from) == 0 && path[from.size()] == '.')
      return entry.second + path.substr(from.size());
  }
  return path;
}

}  // namespace vantrel::ui::constructor
