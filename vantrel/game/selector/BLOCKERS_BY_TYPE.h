#pragma once
#include <string>

#include "vantrel/game/selector/IStoneSelector.h"

namespace vantrel::game::selector {

// Stones held by one blocker kind, named by its goal key: "destroyNet",
// "destroyAmber", "destroySand" or "ink_element"; any other key picks nothing.
class BLOCKERS_BY_TYPE : public IStoneSelector {
 public:
  explicit BLOCKERS_BY_TYPE(const std::string& type);
  bool check(GameCell* cell, GameStone* stone) override;
  int getMaximumCountToSelect() override { return 0; }

 private:
  // The key is read once, so check compares no text.
  enum class Kind { NONE, NET, AMBER, SAND, INK_ELEMENT };
  Kind _kind;
};

}  // namespace vantrel::game::selector
