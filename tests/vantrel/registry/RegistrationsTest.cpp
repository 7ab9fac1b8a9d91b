// Every class the engine registers for injection matches its metadata: the
// named fields and methods exist, the argument counts agree, the base class
// resolves and is a C++ base.
#include <gtest/gtest.h>

#include "inject/reflection/ClassRegistry.h"

namespace {

using inject::reflection::ClassRegistry;

TEST(Registrations, EveryEngineClassMatchesItsInjectionMetadata) {
  int engine = 0;
  for (inject::ClassRef type : ClassRegistry::instance().all())
    if (type->name().rfind("com.tramlo.vantrel.", 0) == 0) ++engine;
  EXPECT_GT(engine, 200);
  EXPECT_NO_THROW(ClassRegistry::instance().verifyAll());
}

}  // namespace
