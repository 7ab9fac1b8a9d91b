#pragma once
#include <memory>

namespace vantrel::game {
class Combination;
class StoneEffect;
}  // namespace vantrel::game

namespace vantrel::game::collectorCheckers {

// Tells whether a combination's shape creates the bonus effect it stands
// for. Checkers are pure: the order of the collector's list decides.
class BaseCollecttorChecker {
 public:
  explicit BaseCollecttorChecker(const StoneEffect* effect) : _effect(effect) {}
  virtual ~BaseCollecttorChecker() = default;

  virtual const StoneEffect* getEffect() const { return _effect; }
  // The base has no shape; every checker overrides it.
  virtual bool check(const Combination& combination) const;
  // True when every line of three at most (no diagonal, at most two stones
  // on each axis, not two on both) is refused here or answered NONE, so the
  // collector may answer NONE for it without asking. Only final classes
  // claim it: a subclass could change either answer.
  virtual bool shortLinesMakeNone() const { return false; }

 protected:
  const StoneEffect* _effect;
};

using BaseCollecttorCheckerPtr = std::unique_ptr<BaseCollecttorChecker>;

}  // namespace vantrel::game::collectorCheckers
