#pragma once
#include <typeinfo>
#include <vector>

#include "foundation/Object.h"
#include "vantrel/game/collectorCheckers/BaseCollecttorChecker.h"

namespace vantrel::game {

class Combination;
class Exploder;
class Explosion;
class GameField;
class GameStone;
class StoneEffect;

// Decides which bonus a match's shape leaves: the first checker of the
// ordered list that accepts the combination names the effect. Subclasses
// install another list by overriding setupEffectsCheckers.
class BonusCollector : public foundation::Object {
 public:
  // Effects a stone may carry and still become the place of a new bonus
  // (it keeps them).
  static bool isEffectAvailableForBonus(const StoneEffect* effect);
  // Seconds added to a match explosion that creates a bonus.
  static constexpr float COMBINE_DURATION = 0.2f;

  BonusCollector();
  ~BonusCollector() override;

  virtual bool enabled() const { return _enabled; }
  virtual void enabled(bool value) { _enabled = value; }
  // Puts the combination's central stone in front of its stones and, when
  // the shape earns a bonus and some stone may carry it, makes the bonus
  // stone the explosion's created bonus. Nothing while disabled or for a
  // bonus pair. The exploder is not used.
  virtual void updateExplosion(Explosion& explosion, Combination& combination, GameField& field, Exploder* exploder);
  // NONE when no checker accepts; changes nothing.
  virtual const StoneEffect* getBonus(const Combination& combination);
  // Appends the engine's list.
  virtual void setupEffectsCheckers();

  // The list in the order it is asked.
  const std::vector<collectorCheckers::BaseCollecttorCheckerPtr>& effectsCheckers();

  // The first stone that may become the place of a new bonus; null when none.
  GameStone* getStoneForBonus(const std::vector<GameStone*>& stones) const;

  // getBonus answers NONE for every line of three at most, whatever its
  // stones: every checker says so and getBonus is this class's own (a
  // subclass that keeps it declares so, keepsGetBonus).
  bool shortLinesGetNone() {
    if (typeid(*this) != *_getBonusOwner) return false;
    ensureCheckers();
    return _shortLinesMakeNone;
  }

 protected:
  // For a subclass that does not override getBonus: its own exact class.
  void keepsGetBonus(const std::type_info& owner) { _getBonusOwner = &owner; }

  std::vector<collectorCheckers::BaseCollecttorCheckerPtr> _effectsCheckers;

 private:
  // A constructor cannot reach a subclass's override, so the list is set up
  // on first use.
  void ensureCheckers();
  // The list's answer, asking each checker in turn.
  const StoneEffect* askCheckers(const Combination& combination) const;

  bool _checkersReady = false;
  // Every checker says so: a line of three at most makes no bonus, which
  // most matches are.
  bool _shortLinesMakeNone = false;
  const std::type_info* _getBonusOwner = &typeid(BonusCollector);
  bool _enabled = false;
};

}  // namespace vantrel::game
