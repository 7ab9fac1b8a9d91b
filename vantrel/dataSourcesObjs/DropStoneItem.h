#pragma once
#include <memory>
#include <optional>
#include <string>

#include "foundation/Object.h"

namespace vantrel::dataSourcesObjs {

// One stone of a drop cell's fixed sequence.
class DropStoneItem : public foundation::Object {
 public:
  DropStoneItem(std::string type, int order) : type(std::move(type)), order(order) {}

  // Drop order: order, then type id, then no effect before an effect, then
  // effect id.
  static int compare(const std::shared_ptr<DropStoneItem>& a, const std::shared_ptr<DropStoneItem>& b);

  // A stone type id.
  std::string type;
  int order;
  // A stone effect id; none when the item has no effect.
  std::optional<std::string> effect;
};

}  // namespace vantrel::dataSourcesObjs
