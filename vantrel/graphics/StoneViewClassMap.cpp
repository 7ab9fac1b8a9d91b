/*
 * Registers a base table that the injector can construct but whose lookups throw, so a title that
 * fails to override one gets an error at the first call, not an empty table.
 */
#include "vantrel/graphics/StoneViewClassMap.h"

#include "foundation/errors/IllegalOperationError.h"
#include "inject/reflection/ClassBuilder.h"

namespace vantrel::graphics {

StoneViewClassMap::~StoneViewClassMap() = default;

// An injector type: the title binds its own table in its place.
INJECT_EXTERNAL_CLASS(StoneViewClassMap, "com.tramlo.vantrel.graphics.StoneViewClassMap", nullptr, nullptr).ctor<>();

const StoneViewClassMap::ClassMap& StoneViewClassMap::classMap() {
  throw foundation::errors::IllegalOperationError("Abstract method: StoneViewClassMap.classMap");
}

// StoneViewFactory::initialize calls this one inside a try block, but classMap outside it.
const StoneViewClassMap::MotionClassMap& StoneViewClassMap::classMotionMap() {
  throw foundation::errors::IllegalOperationError("Abstract method: StoneViewClassMap.classMotionMap");
}

}  // namespace vantrel::graphics
