#include "vantrel/graphics/StoneViewClassMap.h"

#include "foundation/errors/IllegalOperationError.h"

namespace vantrel::graphics {

StoneViewClassMap::~StoneViewClassMap() = default;

const StoneViewClassMap::ClassMap& StoneViewClassMap::classMap() {
  throw foundation::errors::IllegalOperationError("Abstract method: StoneViewClassMap.classMap");
}

const StoneViewClassMap::MotionClassMap& StoneViewClassMap::classMotionMap() {
  throw foundation::errors::IllegalOperationError("Abstract method: StoneViewClassMap.classMotionMap");
}

}  // namespace vantrel::graphics
