#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "foundation/Object.h"
#include "inject/reflection/InjectDeclare.h"
#include "vantrel/game/LevelCounterSlot.h"

namespace foundation::events {
class IEventDispatcher;
}
namespace vantrel {
class FieldBuilderDO;
}
namespace vantrel::graphics {
class M3GameEvent;
}

namespace vantrel::game {

class ConcreteEffect;
class Explosion;
class ExplosionEffect;
class GameCell;
class GameField;
class GameStone;
class LevelCounter;
class Score;
class ScoreType;
class StoneEffect;
class StoneType;
namespace core::controllers::bossFight {
class BossAIController;
}
namespace data {
class Poster;
}

// The score of one level. Every destroyed stone, cleared cell layer, bonus
// explosion and created bonus is priced by a fixed table; each price is kept
// on the explosion that earned it (for the score layer) and added to the
// total and to the current combo. Regular stones of plain matches earn more
// for every further stone within one move. The total reaches the counter
// "scores" only through sinhroniseScores.
// Pricing operations answer a new Score, or null for nothing to price.
class ScoreController : public foundation::Object {
 public:
  using ScorePtr = std::shared_ptr<Score>;
  using ExplosionPtr = std::shared_ptr<Explosion>;

  static constexpr std::int32_t SCORES_COMBO_NONE = 60;
  static constexpr std::int32_t SCORES_COMBO_LINE = 120;
  static constexpr std::int32_t SCORES_COMBO_BOMB = 240;
  static constexpr std::int32_t SCORES_COMBO_SUPER = 540;
  static constexpr std::int32_t SCORES_COMBO_ICE_CREAM = 940;
  static constexpr std::int32_t SCORES_COMBO_BONUS = 60;
  static constexpr std::int32_t SCORES_DESTROYED_STONE = 60;
  static constexpr std::int32_t SCORES_DESTROYED_WATER = 20;
  static constexpr std::int32_t SCORES_DESTROYED_SWIRL = 20;
  static constexpr std::int32_t SCORES_DESTROYED_PLATE = 20;
  static constexpr std::int32_t SCORES_DESTROYED_NETTED = 20;
  static constexpr std::int32_t SCORES_DESTROYED_AMBER = 20;
  static constexpr std::int32_t SCORES_DESTROYED_LINE = 120;
  static constexpr std::int32_t SCORES_DESTROYED_CROSS = 240;
  static constexpr std::int32_t SCORES_DESTROYED_CROSS_DIAGONAL = 240;
  static constexpr std::int32_t SCORES_DESTROYED_BOMB = 540;
  static constexpr std::int32_t SCORES_DESTROYED_BIG_CROSS = 540;
  static constexpr std::int32_t SCORES_DESTROYED_SUPER = 540;
  static constexpr std::int32_t SCORES_DESTROYED_SUPER_LINE = 540;
  static constexpr std::int32_t SCORES_DESTROYED_SUPER_DIAGONAL = 540;
  static constexpr std::int32_t SCORES_DESTROYED_ICE = 1000;
  static constexpr std::int32_t SCORES_DESTROYED_MARK = 1000;
  static constexpr std::int32_t SCORES_RUNE = 1000;
  static constexpr std::int32_t SCORES_MILK = 500;
  static constexpr std::int32_t SCORES_POSTER = 500;
  static constexpr std::int32_t SCORES_ICE = 20;
  static constexpr std::int32_t SCORES_DESTROYED_SAND = 20;
  static constexpr std::int32_t SCORES_COLOR = 1000;
  static constexpr std::int32_t SCORES_COLOR_BOSS_LEVEL = 250;
  static constexpr std::int32_t END_GAME_STEP_BONUS = 500;
  static constexpr std::int32_t SCORES_DESTROYED_INKWELL = 500;
  static constexpr std::int32_t SCORES_DESTROYED_INK_ELEMENT = 100;
  static constexpr std::int32_t SCORES_REQUIRED_CLIMB = 1500;
  static constexpr std::int32_t SCORES_DESTROYED_CLIMB = 250;
  static constexpr std::int32_t SCORES_DESTROYED_INK = 20;
  static constexpr std::int32_t SCORES_DESTROYED_PUDDLE = 20;
  static constexpr std::int32_t SCORES_MOTION = 1500;
  static constexpr std::int32_t SCORES_DESTROYED_SQUARE = 250;
  static constexpr std::int32_t SCORES_DESTROYED_ENERGY = 150;
  static constexpr std::int32_t SCORES_FLOWER_REQUIRED = 100;
  static constexpr std::int32_t SCORES_FLOWER = 20;
  static constexpr std::int32_t SCORES_GHOST_REQUIRED = 1500;
  static constexpr std::int32_t SCORES_GHOST = 500;
  static constexpr std::int32_t SCORES_ICE_CREAM_SUPER = 1000;
  static constexpr std::int32_t SCORES_SWIPE = 250;
  static constexpr std::int32_t SCORES_COLUMN_DAMAGE = 100;
  static constexpr std::int32_t SCORES_COLUMN_DESTROY = 250;
  static constexpr std::int32_t SCORES_COLUMN_DESTROY_GOAL = 1000;
  static constexpr std::int32_t SCORES_BLOCKER_GOAL = 150;
  static constexpr std::int32_t SCORES_DESTROYED_LOCK = 1000;
  static constexpr std::int32_t SCORES_DESTROYED_HORN = 200;
  static constexpr std::int32_t SCORES_DESTROYED_CHEST = 1000;
  static constexpr std::int32_t SCORES_DESTROYED_PUDDLE_GOAL = 1000;
  static constexpr std::int32_t SCORES_DESTROYED_CRAFT_GOAL = 1000;
  static constexpr std::int32_t SCORES_DESTROYED_FISH = 500;
  static constexpr std::int32_t SCORES_DESTROYED_FISH_AMBER = 20;

  ScoreController();
  ~ScoreController() override;

  // The stone is priced as it is before the hit. calcRegular: the stone
  // belongs to a root explosion, so the combo rule applies.
  virtual void addScoreForStone(const ExplosionPtr& explosion, GameStone* stone, bool calcRegular);
  virtual void addScoreForCell(const ExplosionPtr& explosion, GameCell* cell);
  // The goal names from the builder input: subtype, else stone, else type.
  virtual void setRequirements();
  // Copies the total into the counter "scores" and announces the change;
  // nothing when the counter already holds it.
  virtual void sinhroniseScores();
  virtual void resetScores();
  // Adds to the score and the combo on the player's turn; on the opponent's
  // only resets the combo.
  virtual void addScores(int scores);
  virtual void resetCombo();
  virtual void incrementCombo();
  virtual std::int32_t getComboBonus() const;
  virtual ScorePtr getScoreForCreatedBonus(const StoneEffect* effect, const StoneType* stoneType);
  virtual void addScoreForConcrateEffect(const ExplosionPtr& explosion, const ConcreteEffect* effect,
                                         std::int32_t effectId);
  virtual ScorePtr getScoreForIce();
  virtual ScorePtr getScoreForMark();
  virtual ScorePtr getScoreForNet();
  virtual ScorePtr getScoreForAmber();
  virtual ScorePtr getScoreForSand();
  virtual ScorePtr getScoreForBarriers(const StoneType* stoneType);
  virtual ScorePtr getScoreForBonus(const Explosion& explosion, bool withStones = false);
  // 60 more for every child explosion on a stone that is not EMPTY.
  virtual ScorePtr calcScoresDestroyedStones(ScorePtr score, const Explosion& explosion);
  virtual ScorePtr getScoreForExcalibur(const Explosion& explosion);
  virtual ScorePtr getScoreForClimb();
  virtual ScorePtr getScoreForSwipe();
  virtual ScorePtr getScoreForRune();
  virtual const ScoreType* getScoreTypeByStone(const StoneType* stoneType) const;
  virtual ScorePtr getScoreForInkElement();
  virtual ScorePtr getScoreForInk();
  virtual ScorePtr getScoreForPuddle();
  virtual ScorePtr getScoreForChest();
  virtual ScorePtr getScoreForMotion();
  virtual ScorePtr getScoreForCraft(int level);
  virtual ScorePtr getScoreForFish(int level);
  virtual ScorePtr getScoreForKey();
  virtual ScorePtr getScoreForEnergy();
  // The combo rule: a goal kind earns a flat price, any other regular kind
  // of a plain match 60 x (combo + factor) and one step of combo.
  virtual ScorePtr getScoreForGoalStones(const StoneType* stoneType, std::int32_t factor,
                                         const ExplosionEffect* effect);
  virtual ScorePtr getScoreForRegularStones(const StoneType* stoneType, const ExplosionEffect* effect);
  virtual ScorePtr getScoreForGhost();
  virtual ScorePtr getScoreForFlower();
  virtual int getScores() const;
  virtual std::int32_t getScoresCombo() const;
  virtual std::int32_t getCombo() const;
  // Width x height of the poster x 500.
  virtual std::int32_t getScorePoster(const data::Poster& poster) const;
  virtual std::int32_t getScoresDestroyedLine() const;
  virtual std::int32_t getScoreInk() const;
  virtual std::int32_t getScoresPuddle() const;
  virtual std::int32_t getScoreColor() const;
  virtual std::int32_t getScoreDestroyedIce() const;
  virtual std::int32_t getEndGameStepBonus() const;
  virtual std::int32_t getScoresDestroyedInkwell() const;

  // Whether the name is one of the level's goals.
  bool isGoal(std::string_view name) const;
  // The board copy's controller takes the level's running total and combo
  // before a trial move: its own would carry every earlier trial's.
  virtual void copyStateFrom(const ScoreController& real);

 protected:
  GameField* _field = nullptr;
  std::shared_ptr<core::controllers::bossFight::BossAIController> _bossAIController;
  std::shared_ptr<FieldBuilderDO> _pBuilderDO;
  std::shared_ptr<LevelCounter> _counter;
  std::shared_ptr<foundation::events::IEventDispatcher> _ed;
  std::int32_t _combo = 0;
  std::int32_t _scores = 0;
  std::int32_t _scoresCombo = 0;
  std::int32_t _comboFactor = 1;
  std::map<std::string, bool, std::less<>> _requirements;
  std::shared_ptr<graphics::M3GameEvent> _scoreChangeEvent;
  // The score is synchronised after every explosion: its entry is found
  // again without the map's look-up.
  LevelCounterSlot _scoresEntry;

 private:
  INJECT_DECLARE();

  // Whether a kind's name is a goal, kept per kind: every regular stone a
  // combination destroys asks, and the goals change only in setRequirements,
  // which forgets the answers.
  struct KindGoal {
    const StoneType* kind = nullptr;
    bool goal = false;
  };
  static constexpr std::size_t KIND_GOALS = 32;
  std::array<KindGoal, KIND_GOALS> _kindGoals{};
  bool isKindGoal(const StoneType* kind);

  // Keeps the score on the explosion and adds it up; nothing for null.
  void add(Explosion& explosion, const ScorePtr& score);
};

}  // namespace vantrel::game
