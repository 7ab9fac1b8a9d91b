#pragma once
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "foundation/Value.h"
#include "inject/InjectParameters.h"
#include "inject/reflection/ClassMetadata.h"
#include "inject/reflection/Reflector.h"

namespace inject::typedescriptions {
class OrderedInjectionPoint;
class TypeDescription;
}

namespace inject::reflection {

// Builds type descriptions from injection metadata (see CustomMetaHelper),
// once per class for the whole run.
class DescribeTypeRTTIReflector : public Reflector {
 public:
  DescribeTypeRTTIReflector();
  ~DescribeTypeRTTIReflector() override;

  ClassRef getClass(const foundation::Value& value) override;
  std::string getFQCN(const foundation::Value& value, bool replaceColons = false) override;
  bool typeImplements(ClassRef type, ClassRef superType) override;
  // `classOrClassName`: a class handle or a fully qualified name.
  bool classExtendsOrImplements(const foundation::Value& classOrClassName, ClassRef superClass);
  std::shared_ptr<typedescriptions::TypeDescription> describeInjections(ClassRef type) override;
  bool inWhitelist(ClassRef type) const;
  bool isInterface(ClassRef type) const;

  static void addToWhitelist(const std::string& name);
  static void removeFromWhitelist(const std::string& name);

  // Shared by all reflectors, never emptied.
  static std::unordered_map<std::string, std::shared_ptr<typedescriptions::TypeDescription>>& describeCache();
  // How many times a class's injection metadata was read (cache misses).
  static inline std::size_t metadataReads = 0;
  static std::map<std::string, bool>& whitelist();

 protected:
  using Members = std::vector<const ClassMetadata::Member*>;
  void addCtorInjectionPoint(typedescriptions::TypeDescription& description, const ClassMetadata* own,
                             const std::string& className);
  void addFieldInjectionPoints(typedescriptions::TypeDescription& description, ClassRef type, const Members& vars);
  void addMethodInjectionPoints(typedescriptions::TypeDescription& description, ClassRef type,
                                const Members& methods, const std::string& className);
  void addPostConstructMethodPoints(typedescriptions::TypeDescription& description, ClassRef type,
                                    const Members& methods, const std::string& className);
  void addPreDestroyMethodPoints(typedescriptions::TypeDescription& description, ClassRef type,
                                 const Members& methods, const std::string& className);
  enum class OrderedPointKind { PostConstruct, PreDestroy };
  // The points of that kind for the methods carrying the tag, in ascending
  // "order".
  std::vector<std::shared_ptr<typedescriptions::OrderedInjectionPoint>> gatherOrderedInjectionPointsForTag(
      OrderedPointKind kind, std::string_view tag, ClassRef type, const Members& methods,
      const std::string& className);
  // The tag's parameters, or none when no tag of that name is in the list.
  static std::shared_ptr<InjectParameters> extractTagParameters(std::string_view tag,
                                                                const std::vector<ClassMetadata::Tag>& tags);
  // Mapping ids of the parameters (ids.size() == parameters); returns the
  // count of required ones.
  static int gatherMethodParameters(const std::vector<ClassMetadata::Param>& parameters,
                                    const std::vector<std::string>& names, const std::string& className,
                                    std::vector<std::string>& ids);
};

}  // namespace inject::reflection
