#pragma once

#include "foundation/Object.h"

namespace vantrel::dataSourcesObjs {

// The scores that earn one, two and three stars.
class StarsDataSource : public foundation::Object {
 public:
  StarsDataSource(int bronze = 0, int silver = 0, int gold = 0) : bronze(bronze), silver(silver), gold(gold) {}

  int bronze;
  int silver;
  int gold;
};

}  // namespace vantrel::dataSourcesObjs
