#include "inject/reflection/CustomMetaHelper.h"

#include <unordered_map>

#include "inject/errors/InjectorError.h"
#include "inject/reflection/ClassMetadata.h"
#include "inject/reflection/ClassRegistry.h"

namespace inject::reflection {

namespace {

void appendAll(foundation::Value& to, const foundation::Value& from) {
  for (std::size_t i = 0; i < from.size(); ++i) to.push(from[i]);
}

}  // namespace

std::optional<ClassDescription> CustomMetaHelper::describe(ClassRef type) {
  const ClassDescription* shared = describeShared(type);
  if (!shared) return std::nullopt;
  // Containers of its own, so that the caller cannot change the kept one.
  ClassDescription out = describeMapTemplate();
  out.name = shared->name;
  if (shared->ctor.isArray()) {
    out.ctor = foundation::Value::array();
    appendAll(out.ctor, shared->ctor);
  }
  appendAll(out.vars, shared->vars);
  appendAll(out.methods, shared->methods);
  return out;
}

const ClassDescription* CustomMetaHelper::describeShared(ClassRef type) {
  if (!type) return nullptr;
  // Never destroyed, like the class records it describes.
  static auto* const kept = new std::unordered_map<ClassRef, std::optional<ClassDescription>>();
  if (auto it = kept->find(type); it != kept->end()) return it->second ? &*it->second : nullptr;

  // A record that fails its check is described by no one (and kept by no one).
  ClassRegistry::instance().verify(type);
  const ClassDescription* ancestors = nullptr;
  if (ClassRef super = type->superclass()) ancestors = describeShared(super);

  std::optional<ClassDescription> out;
  const std::string* text = type->metadata();
  if (text) {
    // The check reads the usual text without decoding it; decoded here
    // once, for whoever wants the merged entries as values.
    foundation::Value meta = ClassMetadata::decoded(type);
    if (!meta.isMap())
      throw errors::InjectorError("The injection metadata of " + type->name() + " is not a JSON object");
    out = describeMapTemplate();
    out->ctor = foundation::Value::array();
    appendAll(out->ctor, meta["ctor"]);
    appendAll(out->vars, meta["vars"]);
    appendAll(out->methods, meta["methods"]);
  } else if (ancestors) {
    out = describeMapTemplate();
  }
  if (out) {
    out->name = type->name();
    if (ancestors) {
      appendAll(out->vars, ancestors->vars);
      appendAll(out->methods, ancestors->methods);
    }
  }
  auto& slot = (*kept)[type];
  slot = std::move(out);
  return slot ? &*slot : nullptr;
}

ClassDescription CustomMetaHelper::describeMapTemplate() { return ClassDescription{}; }

}  // namespace inject::reflection
