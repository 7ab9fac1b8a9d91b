#include "vantrel/graphics/FieldWrapper.h"

#include "inject/Injector.h"
#include "inject/reflection/ClassBuilder.h"
#include "inject/reflection/ClassOf.h"
#include "vantrel/graphics/states/BonusState.h"
#include "vantrel/graphics/states/PlayState.h"

namespace vantrel::graphics {

FieldWrapper::FieldWrapper() = default;
FieldWrapper::~FieldWrapper() { dispose(); }

const inject::reflection::ClassInfo* FieldWrapper::bonusStateClass() const {
  return inject::reflection::classOf<states::BonusState>();
}

states::IFieldWrapperState* FieldWrapper::getState(const std::string& name) {
  auto found = _states.find(name);
  if (found == _states.end()) {
    if (!_injector) return nullptr;
    const inject::reflection::ClassInfo* type = nullptr;
    if (name == states::PlayState::NAME) type = inject::reflection::classOf<states::PlayState>();
    if (name == states::BonusState::NAME) type = bonusStateClass();
    if (!type) return nullptr;
    found = _states.emplace(name, _injector->instantiateUnmapped(type)).first;
  }
  return dynamic_cast<states::IFieldWrapperState*>(found->second.get());
}

void FieldWrapper::setState(const std::string& name) {
  if (_current) _current->stop();
  _current = getState(name);
  if (_current) _current->start();
}

void FieldWrapper::dispose() {
  for (auto& [name, state] : _states)
    if (auto* s = dynamic_cast<states::IFieldWrapperState*>(state.get())) s->dispose();
  _states.clear();
  _current = nullptr;
}

INJECT_CLASS(FieldWrapper, "com.tramlo.vantrel.graphics.FieldWrapper", nullptr,
             R"({"vars":[{"name":"_injector","metadata":[{"name":"I","value":[{"key":"optional","value":"true"}]}],"type":"inject.Injector"}]})")
    .ctor<>()
    .field("_injector", &FieldWrapper::_injector);

}  // namespace vantrel::graphics
