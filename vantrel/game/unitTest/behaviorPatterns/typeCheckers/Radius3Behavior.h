#pragma once
#include <utility>
#include <vector>

#include "foundation/memory/VisitStamps.h"
#include "vantrel/game/unitTest/behaviorPatterns/typeCheckers/TypeCombinationChecker.h"
#include "vantrel/game/selector/ALL_RADIUS_GOAL.h"

namespace vantrel::game {
class BonusCollector;
class CellColor;
}  // namespace vantrel::game
namespace vantrel::game::controllers {
class PosterController;
}

namespace vantrel::game::unitTest::behaviorPatterns::typeCheckers {

// A goal stone of the copy's active field lies within the radius (2) of an
// exploded stone; each such goal stone adds 30.
class Radius3Behavior : public TypeCombinationChecker {
 public:
  Radius3Behavior();
  void inited() override;
  // The offsets and the visit stamps as well.
  void makeRoom(std::size_t places) override;
  virtual int getRadius() const { return 2; }
  selector::ALL_RADIUS_GOAL selectRule;
  StoneList stonesCache;
  ~Radius3Behavior() override;

  int type() const override { return 3; }
  bool check(Combination& combination, const StoneList& stones) override;

 private:
  // The goal stones in reach of the stones (at most one is selected).
  int goalsInReach(const StoneList& stones);
  // The same by the selection over the stones' box.
  int selectedInReach(const StoneList& stones);
  void takeOffsets();
  int _inReach = 0;
  // The places within the radius of a stone, for _offsetsRadius.
  std::vector<std::pair<int, int>> _offsets;
  int _offsetsRadius = -1;
  // The places this call has looked at.
  foundation::memory::VisitStamps _seen;
};

}  // namespace vantrel::game::unitTest::behaviorPatterns::typeCheckers
