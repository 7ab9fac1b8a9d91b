#pragma once
#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/Object.h"
#include "foundation/memory/SpareVectors.h"
#include "inject/reflection/InjectDeclare.h"
#include "vantrel/game/LevelCounter.h"
#include "vantrel/game/timeline/actions/ExplodeAction.h"

namespace vantrel::game {

class BonusCollector;
class Combination;
class Explosion;
class ExplosionEffect;
class GameField;
class GameStone;
class LevelCompleteController;
class LevelCounter;
class ScoreController;
class StoneType;
namespace requirements {
class LevelRequirement;
}
namespace controllers {
class CellColorController;
class CraftController;
class SandController;
}  // namespace controllers
namespace timeline {
class ActionsFactory;
class GameTimeline;
class IGameTimelineAction;
namespace actions {
class ExplodeAction;
}
}  // namespace timeline

// Turns matched combinations into explosion trees and puts an explode
// action per node on the timeline, children before their parent (nodes
// filed in a row under one frame share one); applies
// one hit to a stone when its action runs. Keeps no state between calls.
class Exploder final : public foundation::Object {
 public:
  using ExplosionPtr = std::shared_ptr<Explosion>;
  using ExplosionList = std::vector<ExplosionPtr>;
  using CombinationList = std::vector<std::shared_ptr<Combination>>;
  using StoneDelays = std::map<const GameStone*, float>;

  // Where createExplosions takes its list and explodeCombinations gives it
  // back: the explode actions' set-up fills it.
  struct RootListTag;
  using RootLists = foundation::memory::SpareVectors<ExplosionPtr, RootListTag>;

  // Seconds between two hits of one stone in addDelays.
  static constexpr float DELAY_SECOND_DAMAGE = 0.5f;

  Exploder();
  ~Exploder() override;

  // One root per combination, in the same order.
  virtual ExplosionList createExplosions(const CombinationList& combinations);
  // Staggers repeated hits of one stone inside the tree; `delays` is made
  // when not given.
  virtual void addDelays(Explosion& explosion, StoneDelays* delays = nullptr);
  // The central stone at the root, every other live stone a child.
  virtual ExplosionPtr explodeCombination(Combination& combination);
  virtual void explodeCombinations(const CombinationList& combinations);
  // Schedules the list and everything below it; the latest time scheduled,
  // never less than parentDelay.
  virtual float createExplodeActionsRecurcive(const ExplosionList& explosions, float parentDelay);
  virtual ExplosionPtr createExplosion(std::shared_ptr<GameStone> stone, const ExplosionEffect* effect);
  // Not initialised: the timeline does that when the action is added.
  virtual std::shared_ptr<timeline::actions::ExplodeAction> createExplodeAction(ExplosionPtr explosion);
  virtual void addActionToTimeline(std::shared_ptr<timeline::IGameTimelineAction> action, float delay);
  // Files the node's explode action `start` seconds from now (`offset` its
  // start-effect time), or joins it to one of the last few it filed when
  // nothing was filed under that frame since.
  void fileExplosion(const ExplosionPtr& explosion, float start, float offset);
  // One hit of the explosion's stone; calcRegular exactly for roots.
  virtual void explodeStone(const ExplosionPtr& explosion, bool calcRegular);
  virtual void barrierUpdateCounter(Explosion& explosion);
  // A fly-to-panel item for the goal of that type, when the level has one
  // still open (or a flower sends it). No type is the empty type.
  virtual void addFlyEffect(Explosion& explosion, const StoneType* flowerType,
                            const std::optional<std::string>& requirementType);
  // The goal a name of fixed text asks for, kept while the controller's
  // answers for a name cannot change (see playerGoalsFixed).
  struct KeptGoal {
    std::uint64_t serial = 0;  // of the controller that answered; 0 for none yet
    std::shared_ptr<requirements::LevelRequirement> goal;
    // In a boss fight: the answer, and the numbering of the active goals
    // it came from (see _bossGoals); 0 for none yet.
    std::shared_ptr<requirements::LevelRequirement> bossGoal;
    std::uint64_t bossGoals = 0;
  };
  // The same for a type at hand, without an optional copy of its text; a
  // type whose text never changes may keep its answer in `kept`.
  void addFlyEffectFor(Explosion& explosion, const StoneType* flowerType, const std::string& type,
                       KeptGoal* kept = nullptr);
  virtual void addStoneCouts(Explosion& explosion);

  // Copies the combination's values for one stone onto its explosion.
  void updateExplosion(Explosion& explosion, const Combination& combination);
  // True when addFlyEffectFor would find the kept answer "no goal" and
  // do nothing: every destroyed stone asks for its kind. `fixed` (-1 for
  // not yet asked) keeps playerGoalsFixed's answer across asks.
  bool keptNoGoal(const KeptGoal& kept, int* fixed = nullptr) const;

 private:
  INJECT_DECLARE();

  // The board owns the level objects that reach the exploder.
  GameField* _field = nullptr;
  std::shared_ptr<LevelCounter> _levelCounter;
  std::shared_ptr<ScoreController> _scoreController;
  std::shared_ptr<BonusCollector> _bonusCollector;
  std::shared_ptr<LevelCompleteController> _lCController;
  std::shared_ptr<controllers::CraftController> _craftController;
  std::shared_ptr<controllers::CellColorController> _colorController;
  std::shared_ptr<controllers::SandController> _sandController;
  std::shared_ptr<timeline::ActionsFactory> _asctionsFactory;
  std::shared_ptr<timeline::GameTimeline> _timeline;
  // The explode actions createExplodeActionsRecurcive filed last, which the
  // next nodes may join, until the trees are filed.
  timeline::actions::ExplodeAction::Recent _joinTo;
  int _filingDepth = 0;
  // Where one key's entry sat in the level counter's map: while the map
  // shows the same key numbering the entry is there, without comparing text.
  struct KeptCount {
    std::uint64_t keys = 0;  // the map's numbering when found; 0 for none
    std::size_t index = 0;
  };
  // Adds as addCounterValue does; one KeptCount serves one key.
  void addCount(KeptCount& kept, std::string_view key, std::int32_t delta);
  // The same away from the kept place: looked up and kept again.
  void addCountFound(KeptCount& kept, std::string_view key, std::int32_t delta);
  // addStoneCouts' work for a destroyed stone that asks for no goal, when
  // every count it adds is at its kept place; false, doing nothing, else.
  // `fixed` as in keptNoGoal.
  bool addPlainCounts(GameStone& stone, const StoneType* type, int& fixed);

  // Every destroyed stone counts its kind and the stones left: their
  // entries are found again without the map's look-up (by kind id).
  std::array<KeptCount, 40> _kindCounts{};
  // The same for the counter effects a destroyed stone carries.
  std::array<KeptCount, 32> _effectCounts{};
  KeptCount _stoneCount;
  // Per kind slot: whether its kind counts the plain way, and the kind it
  // was told for.
  std::array<bool, 40> _plainKinds{};
  std::array<const StoneType*, 40> _plainKindOf{};
  // The names asked for per destroyed stone, looked up once (by id) among
  // the process's texts: a new board makes no string.
  std::array<const std::string*, 40> _kindNames{};
  std::array<const std::string*, 32> _effectNames{};
  // Their goals (almost always none): every destroyed stone asks.
  std::array<KeptGoal, 40> _kindGoals;
  std::array<KeptGoal, 32> _effectGoals;
  KeptGoal _markGoal;
  // A boss fight's active goals as last seen, held so that no other goal
  // takes one's address meanwhile, and their numbering: it moves whenever
  // the list shows other goals (every time for a list longer than these).
  std::array<std::shared_ptr<requirements::LevelRequirement>, 8> _bossGoals;
  std::size_t _bossGoalCount = 0;
  std::uint64_t _bossGoalsSeen = 0;
  // The numbering for the goals the fight shows now.
  std::uint64_t bossGoalsNow(const std::vector<std::shared_ptr<requirements::LevelRequirement>>& goals);
  // Whether the fight shows the goals last seen.
  bool bossGoalsSame(const std::vector<std::shared_ptr<requirements::LevelRequirement>>& goals) const;
  // keptNoGoal for a boss fight: true when addFlyEffectFor, asked for
  // `type`, would find the kept answer "no goal" for the goals shown now.
  bool keptNoBossGoal(const KeptGoal& kept, const std::string& type);
};

using ExploderPtr = std::shared_ptr<Exploder>;

}  // namespace vantrel::game
