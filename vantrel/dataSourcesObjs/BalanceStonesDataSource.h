#pragma once
#include <memory>
#include <vector>

#include "foundation/Object.h"

namespace vantrel::dataSourcesObjs {

class ParsedStoneDataSource;

// A weighted group of stone kinds for a generator.
class BalanceStonesDataSource : public foundation::Object {
 public:
  using StoneList = std::vector<std::shared_ptr<ParsedStoneDataSource>>;

  BalanceStonesDataSource();
  ~BalanceStonesDataSource() override;

  // Puts children in the stone order (ParsedStoneDataSource::compareStones).
  void sortChildren();

  int random = 0;
  bool weighted = false;
  bool fallingUniqueStones = false;
  bool fallingStart = false;
  int uniqueStonePercent = 0;
  StoneList children;
};

}  // namespace vantrel::dataSourcesObjs
