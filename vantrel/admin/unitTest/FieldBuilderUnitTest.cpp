#include "vantrel/admin/unitTest/FieldBuilderUnitTest.h"

#include "foundation/Value.h"
#include "inject/Injector.h"
#include "inject/mapping/InjectionMapping.h"
#include "inject/reflection/ClassOf.h"
#include "vantrel/graphics/EffectsConfiguration.h"
#include "vantrel/ui/field/interfaces/IGameFieldUI.h"

namespace admin::unitTest {

using inject::reflection::classOf;

FieldBuilderUnitTest::FieldBuilderUnitTest() = default;
FieldBuilderUnitTest::~FieldBuilderUnitTest() = default;

void FieldBuilderUnitTest::tryUseWillChurnBonus(vantrel::FieldBuilderDO&) {}

void FieldBuilderUnitTest::createGraphics() {
  _injector->map(classOf<vantrel::ui::field::interfaces::IGameFieldUI>()).toValue(foundation::Value()).seal();
  // The level's actions require each view, so the copy maps bare instances
  // that are never injected: nothing is set up or drawn, and view actions do
  // not run on a headless board. The effects configuration is read by the
  // logic and is set up.
  const ClassRef effectsType = classOf<vantrel::graphics::EffectsConfiguration>();
  foundation::ObjectPtr effects;
  for (const Component& entry : graphicComponents()) {
    if (!entry.type) continue;
    ClassRef created = instanceClass(entry.whatDo == MAP_INJECT && entry.valueClass ? entry.valueClass : entry.type);
    foundation::ObjectPtr instance = created->createInstance({});
    if (entry.type == effectsType) effects = instance;
    _injector->map(entry.type).toValue(foundation::Value(instance)).seal();
  }
  if (effects) _injector->injectInto(effects);
}

void FieldBuilderUnitTest::initMechanicsPreview() {}

void FieldBuilderUnitTest::initReplayRecorder(const vantrel::FieldBuilderDO&, std::int32_t) {}

}  // namespace admin::unitTest
