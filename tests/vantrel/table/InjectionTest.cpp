/*
 * Checks that the class registry can find FieldTable by its C++ type, build one without arguments
 * and fill its two injected fields by name.
 */
#include <gtest/gtest.h>

#include <typeindex>

#include "inject/reflection/ClassRegistry.h"
#include "vantrel/game/FieldTable.h"
#include "vantrel/game/StoneCounter.h"
#include "vantrel/game/generators/RandomGenerator.h"

namespace {

using inject::reflection::ClassRegistry;

TEST(FieldTableInjection, RegisteredWithItsTwoInjectedFields) {
  ClassRegistry& registry = ClassRegistry::instance();
  auto type = registry.byType(std::type_index(typeid(vantrel::game::FieldTable)));
  ASSERT_TRUE(type);
  EXPECT_EQ(ClassRegistry::className(type), "com.tramlo.vantrel.game.FieldTable");

  // createInstance hands back a base pointer, so a failed cast gives an empty table and the ASSERT
  // ends the test before it is dereferenced.
  auto table = std::dynamic_pointer_cast<vantrel::game::FieldTable>(ClassRegistry::createInstance(type, {}));
  ASSERT_TRUE(table);
  auto counter = std::make_shared<vantrel::game::StoneCounter>();
  auto random = std::make_shared<vantrel::game::generators::RandomGenerator>();
  registry.setField(*table, "_stoneCounter", foundation::Value(counter));
  registry.setField(*table, "_random", foundation::Value(random));
  EXPECT_EQ(table->stoneCounter(), counter);
  EXPECT_EQ(table->random(), random);
}

}  // namespace
