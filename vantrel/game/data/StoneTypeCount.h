#pragma once
#include <memory>

#include "foundation/Object.h"

namespace foundation {
class Value;
}
namespace vantrel::game {
class StoneType;
}

namespace vantrel::game::data {

// A stone kind with a count; serialised as {"stoneType": id, "count": n}.
class StoneTypeCount : public foundation::Object {
 public:
  StoneTypeCount(const StoneType* stoneType = nullptr, int count = 0) : count(count), stoneType(stoneType) {}

  // Unknown kind ids read as EMPTY.
  static std::shared_ptr<StoneTypeCount> parse(const foundation::Value& data);
  foundation::Value jsonData() const;

  int count;
  const StoneType* stoneType;
};

}  // namespace vantrel::game::data
