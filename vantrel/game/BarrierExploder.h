#pragma once
#include <memory>
#include <optional>
#include <vector>

#include "foundation/Object.h"
#include "inject/reflection/InjectDeclare.h"

namespace vantrel::game {

class Direction;
class Exploder;
class Explosion;
class ExplosionEffect;
class GameField;
class GameStone;
class StoneType;
namespace core::controllers::column {
class ColumnController;
}

// Decides which straight neighbours of an exploding stone take a blocker
// hit and schedules one barrier explosion for each. Blockers fall into four
// groups; the explosion's barrierExploderFlag says which it may reach
// (1 A, 2 B, 4 C, 8 D).
class BarrierExploder final : public foundation::Object {
 public:
  using ExplosionPtr = std::shared_ptr<Explosion>;
  using StonePtr = std::shared_ptr<GameStone>;
  using TypeGroup = std::vector<const StoneType*>;

  static const TypeGroup GROUP_A;
  static const TypeGroup GROUP_B;
  static const TypeGroup GROUP_C;
  static const TypeGroup GROUP_D;
  // Seconds before the hit of a neighbour of a root explosion.
  static constexpr float NEAR_BARRIER_DELAY = 0.1f;
  // Deeper explosions wait a little longer.
  static constexpr float NEAR_BARRIER_CHILD_DELAY = 0.11f;
  // The order in which neighbours are examined.
  static const std::vector<const Direction*> DIRECTIONS;

  BarrierExploder();
  ~BarrierExploder() override;

  virtual void update(const ExplosionPtr& explosion);
  virtual void addExplosion(const ExplosionPtr& explosion, const StonePtr& stone, bool isParent);
  virtual void selectBarriers(const ExplosionPtr& explosion, const std::vector<const Direction*>& directions);
  // The root of the explosion's tree.
  virtual ExplosionPtr getParentExplosion(const ExplosionPtr& explosion);
  virtual bool addRules(GameStone& stone, GameStone& nearStone, const ExplosionEffect* effect, bool explodedByParent,
                        int barriersFlag, Explosion& explosion, Explosion& parentExplosion);
  virtual bool groupARules(GameStone& stone, GameStone& nearStone, const ExplosionEffect* effect,
                           bool explodedByParent, int barriersFlag, Explosion& explosion, Explosion& parentExplosion);
  virtual bool groupBRules(GameStone& stone, GameStone& nearStone, const ExplosionEffect* effect,
                           bool explodedByParent, int barriersFlag, Explosion& explosion, Explosion& parentExplosion);
  // Whether the barrier already explodes in the tree below `explosion`;
  // unset checkDalayed means true.
  virtual bool explodedByParentExplosion(const Explosion& explosion, const GameStone* barrier,
                                         std::optional<bool> checkDalayed = std::nullopt);
  virtual bool groupA(const StoneType* stoneType, GameStone& nearStone, Explosion& explosion,
                      Explosion& parentExplosion);
  virtual bool groupB(const StoneType* stoneType, GameStone& nearStone);
  virtual bool groupDRules(GameStone& stone, GameStone& nearStone, const ExplosionEffect* effect,
                           bool explodedByParent, int barriersFlag, Explosion& explosion, Explosion& parentExplosion);
  virtual bool availableColumnBarrier(GameStone& nearStone, Explosion& explosion, Explosion& parentExplosion);

  bool checkTrigerActive(GameStone& triger, const StoneType* stoneType) const;
  bool groupCRules(GameStone& stone, GameStone& nearStone, const ExplosionEffect* effect, bool explodedByParent,
                   int barriersFlag, Explosion& explosion, Explosion& parentExplosion);
  bool groupC(const StoneType* stoneType) const;

  static TypeGroup initGroupA();
  static TypeGroup initGroupB();
  static TypeGroup initGroupC();
  static TypeGroup initGroupD();

 private:
  INJECT_DECLARE();

  // A necessary condition of addRules, without the walk of the tree.
  bool mayTakeHit(const GameStone& stone, GameStone& nearStone, const ExplosionEffect* effect, int barriersFlag,
                  const Explosion& explosion) const;
  // True when no neighbour of the node can take a hit, known without the
  // look: see update.
  bool nothingToHit(const Explosion& node) const;
  // The check build's full rules for each side of such a hit
  // (M3_BARRIER_CHECK): aborts where one would take a hit.
  void checkNothingHit(const ExplosionPtr& explosion);
  // The neighbour at (x, y), inside the clipped active area, once it is
  // known to be a barrier or not a plain stone: the rules and the hit.
  void hitNeighbour(const ExplosionPtr& explosion, GameStone& source, const StonePtr& near, int barriersFlag,
                    const ExplosionEffect*& effect);

  // The board owns the level objects that reach this one.
  GameField* _field = nullptr;
  std::shared_ptr<core::controllers::column::ColumnController> _columnController;
  std::shared_ptr<Exploder> _exploder;
};

}  // namespace vantrel::game
