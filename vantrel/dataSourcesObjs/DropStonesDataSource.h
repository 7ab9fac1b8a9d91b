#pragma once
#include <memory>
#include <vector>

#include "foundation/Object.h"

namespace vantrel::dataSourcesObjs {

class DropStoneItem;

// The fixed stone sequence of one drop cell.
class DropStonesDataSource : public foundation::Object {
 public:
  using ItemList = std::vector<std::shared_ptr<DropStoneItem>>;

  DropStonesDataSource(int posX, int posY);
  ~DropStonesDataSource() override;

  // Puts list in the drop order (DropStoneItem::compare).
  void sortList();

  int posX;
  int posY;
  ItemList list;
};

}  // namespace vantrel::dataSourcesObjs
