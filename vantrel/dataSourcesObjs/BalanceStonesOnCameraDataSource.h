#pragma once
#include <memory>

#include "foundation/Object.h"
#include "vantrel/dataSourcesObjs/BalanceStonesDataSource.h"

namespace vantrel::dataSourcesObjs {

// The stone group that applies while the camera stands at a position.
class BalanceStonesOnCameraDataSource : public foundation::Object {
 public:
  int cameraPosX = 0;
  int cameraPosY = 0;
  std::shared_ptr<BalanceStonesDataSource> stones = std::make_shared<BalanceStonesDataSource>();
};

}  // namespace vantrel::dataSourcesObjs
