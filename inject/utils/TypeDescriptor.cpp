/*
 * Looks up the injection description of a class in a cache map and lets the Reflector build it on
 * the first request. The map may be shared with other descriptors, so a description stored through
 * one of them is found by all that hold the same map.
 */
#include "inject/utils/TypeDescriptor.h"

#include "inject/reflection/Reflector.h"
#include "inject/typedescriptions/TypeDescription.h"

namespace inject::utils {

TypeDescriptor::TypeDescriptor(reflection::Reflector* reflector, std::shared_ptr<Cache> cache)
    : _descriptionsCache(std::move(cache)), _reflector(reflector) {
  // Without a cache to share, this descriptor starts a private one, so the other methods can
  // dereference the pointer unchecked.
  if (!_descriptionsCache) _descriptionsCache = std::make_shared<Cache>();
}

// A cached null counts as absent and is described again. The returned reference points into the
// cache map: it survives later insertions, but a later addDescription for the same class changes
// what it refers to.
const std::shared_ptr<typedescriptions::TypeDescription>& TypeDescriptor::getDescription(ClassRef type) {
  auto it = _descriptionsCache->find(type);
  if (it != _descriptionsCache->end() && it->second) return it->second;
  auto description = _reflector->describeInjections(type);
  auto& slot = (*_descriptionsCache)[type];
  slot = std::move(description);
  return slot;
}

// Replaces a description already cached for the class, so it takes the place of one the Reflector
// built.
void TypeDescriptor::addDescription(ClassRef type, std::shared_ptr<typedescriptions::TypeDescription> description) {
  (*_descriptionsCache)[type] = std::move(description);
}

}  // namespace inject::utils
