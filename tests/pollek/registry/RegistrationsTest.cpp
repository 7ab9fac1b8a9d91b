// Every class the title registers for injection, and the engine's beneath
// them, match their metadata.
#include <gtest/gtest.h>

#include "inject/reflection/ClassRegistry.h"

namespace {

using inject::reflection::ClassRegistry;

TEST(Registrations, EveryTitleClassMatchesItsInjectionMetadata) {
  int title = 0;
  for (inject::ClassRef type : ClassRegistry::instance().all())
    if (type->name().rfind("com.tramlo.pollek.", 0) == 0) ++title;
  EXPECT_GE(title, 3);
  EXPECT_NO_THROW(ClassRegistry::instance().verifyAll());
}

}  // namespace
