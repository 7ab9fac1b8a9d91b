#pragma once
#include <memory>
#include <vector>

#include "foundation/Object.h"
#include "vantrel/dataSourcesObjs/DropStonesDataSource.h"

namespace vantrel::dataSourcesObjs {

// The drop cells of a level that drop a fixed sequence.
class BalanceDropStonesDataSource : public foundation::Object {
 public:
  std::vector<std::shared_ptr<DropStonesDataSource>> children;
};

}  // namespace vantrel::dataSourcesObjs
