#pragma once

namespace vantrel::game::selector {

// Common base of stone, cell and column selectors, so that lists can mix them.
class ICellStoneSelector {
 public:
  virtual ~ICellStoneSelector() = default;
};

}  // namespace vantrel::game::selector
