/*
 * Lets a caller choose how a mapping is answered, or seal it, through an interface without softly,
 * locally or setInjector. Choosing a provider returns an UnsealedMapping, which adds those calls
 * back, so the static type steers the order of a call chain.
 */
#pragma once
#include <memory>
#include <string>

#include "foundation/Object.h"
#include "foundation/Value.h"
#include "inject/reflection/ClassInfo.h"

namespace inject::dependencyproviders {
class DependencyProvider;
}

namespace inject::mapping {

// Declared only, because UnsealedMapping derives from the class below; references to it need no
// full definition.
class UnsealedMapping;

// A mapping as returned by softly() and locally(): its provider can still be
// chosen.
class ProviderlessMapping {
 public:
  virtual ~ProviderlessMapping() = default;
  virtual UnsealedMapping& asSingleton(bool initializeImmediately = false) = 0;
  virtual UnsealedMapping& toType(ClassRef type) = 0;
  virtual UnsealedMapping& toSingleton(ClassRef type, bool initializeImmediately = false) = 0;
  virtual UnsealedMapping& toValue(const foundation::Value& value, bool autoInject = false,
                                   bool destroyOnUnmap = false) = 0;
  virtual UnsealedMapping& toProvider(std::shared_ptr<dependencyproviders::DependencyProvider> provider) = 0;
  virtual UnsealedMapping& toProviderOf(ClassRef type, const std::string& name = std::string()) = 0;
  // Returns the key that InjectionMapping::unseal expects; unsealing is not part of this
  // interface.
  virtual foundation::Object* seal() = 0;
};

}  // namespace inject::mapping
