#pragma once
#include <memory>
#include <vector>

#include "foundation/memory/SpareVectors.h"
#include "vantrel/game/timeline/BaseAction.h"

namespace vantrel::game {
class Combination;
}

namespace vantrel::game::timeline::actions {

// Hands combinations to the exploder. Their stones are locked from the
// moment the action is queued; with skipBonusSelector they are also hidden
// from bonus target selection while the explosion trees are built.
class ExplodeCombinationsAction : public BaseAction {
 public:
  using CombinationList = std::vector<std::shared_ptr<Combination>>;
  // Where the action's list goes when it ends, for a caller that makes
  // such actions at a high rate (the board copy's trial moves).
  using SpareLists = foundation::memory::SpareVectors<std::shared_ptr<Combination>, ExplodeCombinationsAction>;
  // Fills this thread's spare lists up to a big cascade's peak, so that the
  // lists its actions give back find room: called when a board is set up.
  static void keepRoom();

  ExplodeCombinationsAction(CombinationList combinations, bool skipBonusSelector);
  ~ExplodeCombinationsAction() override;

  void added() override;
  void execute() override;
  virtual void lockStones();
  virtual void unlockBonusSelector();

  const CombinationList& combinations() const { return _combinations; }
  bool skipBonusSelector() const { return _skipBonusSelector; }

 private:
  CombinationList _combinations;
  bool _skipBonusSelector;
};

}  // namespace vantrel::game::timeline::actions
