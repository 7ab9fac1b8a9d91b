#include "inject/reflection/CustomMetaHelper.h"

#include "inject/errors/InjectorError.h"
#include "inject/reflection/ClassRegistry.h"

namespace inject::reflection {

namespace {

void appendAll(foundation::Value& to, const foundation::Value& from) {
  for (std::size_t i = 0; i < from.size(); ++i) to.push(from[i]);
}

}  // namespace

std::optional<ClassDescription> CustomMetaHelper::describe(ClassRef type) {
  if (!type) return std::nullopt;
  ClassRegistry::instance().verify(type);
  std::optional<ClassDescription> ancestors;
  if (ClassRef super = type->superclass()) ancestors = describe(super);

  const std::string* text = type->metadata();
  if (!text) {
    if (!ancestors) return std::nullopt;
    ClassDescription out = describeMapTemplate();
    out.name = type->name();
    appendAll(out.vars, ancestors->vars);
    appendAll(out.methods, ancestors->methods);
    return out;
  }

  // Decoded once by the check above; only read here.
  const foundation::Value& meta = type->decodedMetadata();
  if (!meta.isMap()) throw errors::InjectorError("The injection metadata of " + type->name() + " is not a JSON object");
  ClassDescription out = describeMapTemplate();
  out.name = type->name();
  out.ctor = foundation::Value::array();
  appendAll(out.ctor, meta["ctor"]);
  appendAll(out.vars, meta["vars"]);
  appendAll(out.methods, meta["methods"]);
  if (ancestors) {
    appendAll(out.vars, ancestors->vars);
    appendAll(out.methods, ancestors->methods);
  }
  return out;
}

ClassDescription CustomMetaHelper::describeMapTemplate() { return ClassDescription{}; }

}  // namespace inject::reflection
