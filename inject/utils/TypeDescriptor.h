#pragma once
#include <memory>
#include <unordered_map>

#include "inject/reflection/ClassInfo.h"

namespace inject::reflection {
class Reflector;
}
namespace inject::typedescriptions {
class TypeDescription;
}

namespace inject::utils {

// Descriptions by class, as used for creating and injecting. Injectors share
// one cache map, so each class is described once per run.
class TypeDescriptor {
 public:
  using Cache = std::unordered_map<ClassRef, std::shared_ptr<typedescriptions::TypeDescription>>;

  TypeDescriptor(reflection::Reflector* reflector, std::shared_ptr<Cache> cache);
  const std::shared_ptr<typedescriptions::TypeDescription>& getDescription(ClassRef type);
  void addDescription(ClassRef type, std::shared_ptr<typedescriptions::TypeDescription> description);

 private:
  std::shared_ptr<Cache> _descriptionsCache;
  reflection::Reflector* _reflector;
};

}  // namespace inject::utils
