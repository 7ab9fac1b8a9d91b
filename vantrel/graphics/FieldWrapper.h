#pragma once
#include <map>
#include <memory>
#include <string>

#include "foundation/Object.h"
#include "inject/reflection/InjectDeclare.h"

namespace inject {
class Injector;
namespace reflection {
class ClassInfo;
}
}  // namespace inject

namespace vantrel::graphics {

namespace states {
class IFieldWrapperState;
}

// The board view, created with the level's graphics. So far it keeps its
// view states: "playState" and "bonusState" (of `bonusStateClass`, which a
// title may replace), made by the level's injector when first needed.
class FieldWrapper : public foundation::Object {
 public:
  FieldWrapper();
  ~FieldWrapper() override;

  // Stops the current state and starts the named one; an unknown name stops
  // the current state only.
  virtual void setState(const std::string& name);
  virtual states::IFieldWrapperState* currentState() const { return _current; }
  virtual states::IFieldWrapperState* getState(const std::string& name);
  virtual const inject::reflection::ClassInfo* bonusStateClass() const;
  virtual void showGlow() { glowShown = true; }
  virtual void hideGlow() { glowShown = false; }
  virtual void dispose();

  bool glowShown = false;
  // Optional: a board without an injector has no states.
  inject::Injector* _injector = nullptr;

 private:
  INJECT_DECLARE();

  std::map<std::string, std::shared_ptr<foundation::Object>> _states;
  states::IFieldWrapperState* _current = nullptr;
};

}  // namespace vantrel::graphics
