#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "foundation/Object.h"
#include "foundation/memory/VisitStamps.h"

namespace vantrel::domain {
class BehaviorData;
}
namespace vantrel::game {
class Combination;
class CompactBoard;
class GameField;
class GameStone;
class LevelCounter;
}  // namespace vantrel::game
namespace vantrel::game::generators {
class RandomGenerator;
}
namespace vantrel::game::selector {
class IStoneSelector;
}

namespace vantrel::game::unitTest::behaviorPatterns::typeCheckers {

class GoalPriorityUtils;

// One kind of good a trial move can do (behaviour types 1 to 17). check
// tells whether a combination the move produced shows it, and may change
// the combination's priority; the hints manager files the candidate move
// here, and the checker later hands out one of its filed moves, the
// highest-scored or one drawn by score.
class TypeCombinationChecker : public foundation::Object {
 public:
  using StoneList = std::vector<std::shared_ptr<GameStone>>;
  using CombinationList = std::vector<std::shared_ptr<Combination>>;

  // The moves an analysis tries, at most (the hints manager's limit): the
  // room a checker's filed list is given.
  static constexpr std::size_t FILED_ROOM = 25;
  // The stones one classification hands a checker, at most, per place of
  // the board (a trial's exploded stones, extra hits included); a 9 x 9
  // board's list stays short enough to be handed on.
  static constexpr std::size_t STONES_PER_PLACE = 3;

  TypeCombinationChecker();
  ~TypeCombinationChecker() override;

  virtual void inited() {}
  // Gives the lists a classification fills their room for a board of that
  // many places, at set-up: a move's classification then makes none.
  virtual void makeRoom(std::size_t places);
  virtual void addCombination(std::shared_ptr<Combination> combination);
  // Removes and returns one filed move; null when none is filed.
  virtual std::shared_ptr<Combination> getCombination();
  // The last filed move of the highest priority (at least 0) that has a
  // stone; 0 when none has.
  virtual int getIndexMaxPriority();
  // Raises every filed priority by 1, then draws by priority.
  virtual int getIndexRandom();
  virtual int randomInt(int max);
  virtual int getSumPriority();
  virtual void reset() { _combinations.clear(); }
  virtual bool check(Combination& /*combination*/, const StoneList& /*stones*/) { return false; }
  virtual int getMaxDistance() const { return 10; }
  virtual void setRandomGenerator(generators::RandomGenerator* random) { _random = random; }
  virtual int type() const { return 0; }
  virtual const CombinationList& combinations() const { return _combinations; }
  virtual void prioritySelect(bool value) { _prioritySelect = value; }
  virtual void goalUtils(GoalPriorityUtils* value) { _goalUtils = value; }
  // Euclidean distance to the combination's stone, cut to an integer.
  static int getDistance(const GameStone& stone, const Combination& combination);

  bool prioritySelect() const { return _prioritySelect; }

  // The real board (injected); read for whose turn it is.
  GameField* field = nullptr;
  GameField* cloneField = nullptr;
  int weight = 0;
  int queueSelect = 0;
  std::shared_ptr<domain::BehaviorData> behaviorData;
  // The copy's counters after the move being classified.
  LevelCounter* levelCounter = nullptr;
  // Non-zero while one classification runs: the copy stands still for as
  // long as the number stays, so what anyAround learns of the whole copy
  // holds for every call with that number.
  unsigned stillCopy = 0;

 protected:
  // The distance from the combination's stone to the nearest goal stone of
  // the copy's active field, at most getMaxDistance.
  int nearestGoalDistance(const Combination& combination, StoneList& cache);
  // The same by selecting every goal stone of the active field into `cache`,
  // at most `best`.
  int goalDistanceWalk(const Combination& combination, StoneList& cache, int best);
  // The same by rings outward from the combination's stone into `best`;
  // false when that cannot tell (no stone, or a goal stone off its place).
  bool nearWalk(const Combination& combination, int most, int& best);
  [[noreturn]] static void goalDistanceDiffers(int found, int whole);
  // Some stone the rule accepts stands on the copy's active field within the
  // 5 x 5 square centred on one of the stones.
  bool anyAround(const StoneList& stones, selector::IStoneSelector& rule) const;
  // True when the copy's compact board (in step) shows that anyAround's
  // rule accepts no stone of the copy: then no walk is needed.
  virtual bool noneOnCopy(const CompactBoard& /*board*/) const { return false; }
  // Kinds (bit k for StoneType id k) such that noneOnCopy answers true on a
  // copy that holds none of them; 0 when it has no such answer.
  virtual std::uint64_t copyKinds() const { return 0; }
  // Whether this call repeats the checker's last one of the same
  // classification with the same stones: the copy stood still, so the
  // answer kept then holds. Otherwise this call becomes the last one.
  bool repeatsLast(const StoneList& stones);
  // The answer kept in `kept` when this call repeats the last one, else the
  // one `compute` gives, kept for the calls that repeat it. The test build
  // (M3_ALIGN_CHECK in the including file) asks again and stops on a
  // difference.
  template <class T, class Compute>
  T keptAnswer(const StoneList& stones, T& kept, Compute&& compute, [[maybe_unused]] const char* who) {
    if (!repeatsLast(stones)) {
      kept = compute();
    }
#ifdef M3_ALIGN_CHECK
    else if (compute() != kept) {
      keptAnswerDiffers(who);
    }
#endif
    return kept;
  }
  [[noreturn]] static void keptAnswerDiffers(const char* who);

  CombinationList _combinations;
  GoalPriorityUtils* _goalUtils = nullptr;
  bool _prioritySelect = false;
  generators::RandomGenerator* _random = nullptr;

 private:
  // anyAround's visited places, so the squares of neighbouring stones are
  // read once.
  mutable foundation::memory::VisitStamps _seen;
  // Whether the rule accepts any stone of the copy's active field, as found
  // for the classification numbered _presenceFor (0: not asked yet).
  bool anywhere(selector::IStoneSelector& rule) const;
  // noneOnCopy, the copy's compact board brought in step first.
  bool kindsAbsent() const;
  // anyAround's walk over the squares.
  bool aroundWalk(const StoneList& stones, selector::IStoneSelector& rule) const;
  mutable unsigned _presenceFor = 0;
  mutable bool _present = false;
  unsigned _lastFor = 0;
  std::vector<const GameStone*> _lastStones;
};

}  // namespace vantrel::game::unitTest::behaviorPatterns::typeCheckers
