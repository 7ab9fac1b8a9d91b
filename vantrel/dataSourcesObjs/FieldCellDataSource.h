#pragma once
#include <memory>

#include "foundation/Object.h"
#include "foundation/Value.h"

namespace vantrel::dataSourcesObjs {

// One cell record of a level: its position and its level-cell keys.
class FieldCellDataSource : public foundation::Object {
 public:
  FieldCellDataSource(int posX, int posY, foundation::Value cfg) : posX(posX), posY(posY), cfg(std::move(cfg)) {}

  int posX;
  int posY;
  foundation::Value cfg;  // map from level-cell key to value
};

}  // namespace vantrel::dataSourcesObjs
