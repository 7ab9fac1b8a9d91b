#pragma once
#include <memory>
#include <vector>

#include "foundation/Object.h"

namespace vantrel::dataSourcesObjs {

class ParsedStoneDataSource;

// The rune kinds a level's generators drop.
class BalanceRunesDataSource : public foundation::Object {
 public:
  using StoneList = std::vector<std::shared_ptr<ParsedStoneDataSource>>;

  BalanceRunesDataSource();
  ~BalanceRunesDataSource() override;

  // Puts children in the rune order (ParsedStoneDataSource::compareRunes).
  void sortChildren();

  int runeOnField = 0;
  StoneList children;
};

}  // namespace vantrel::dataSourcesObjs
