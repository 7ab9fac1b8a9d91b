#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "foundation/Object.h"
#include "vantrel/game/LandingFlag.h"
#include "vantrel/game/LayerTally.h"
#include "vantrel/game/StonePlainValues.h"
#include "vantrel/game/StoneTally.h"
#include "vantrel/game/stones/StoneInfo.h"

namespace lumen::textures {
class LumenTexture;
}
namespace vantrel::graphics {
class FlyToPanelData;
}

namespace vantrel::game {

class CellColor;
class Direction;
class Explosion;
class GameCell;
class PathItem;
class PrepareEffectData;
class StoneEffect;
class StoneType;
namespace data {
class GameStoneShuffleData;
}
namespace stonesComponents {
class ChestData;
class FlowerColorsData;
class PlatformTriggerData;
class RemovedColorIndexes;
}  // namespace stonesComponents

// The piece on one cell: its kind, effect, level, blocker layers (amber, ink
// element, net, sand) and the flags the move cycle reads and writes.
// Ownership: the cell the stone stands on owns it (substitute stones belong
// to the list they are in). The stone owns its rules object; it holds cells
// (spawnedCell) only as raw back references, never as owners.
// The stored kind, effect and level are what was set; stoneType(), effect()
// and getLevel() answer what the rules make of them.
class GameStone : public foundation::Object, public StonePlainValues, public StoneMoveFlags {
 public:
  using StonePtr = std::shared_ptr<GameStone>;

  GameStone(const StoneType* stoneType, int x, int y, const StoneEffect* effect = nullptr);
  // A copy would share rules bound to the original stone.
  GameStone(const GameStone&) = delete;
  GameStone& operator=(const GameStone&) = delete;
  ~GameStone() override;

  // An EMPTY stone without effect, as new, for a place a stone left: one
  // dropped earlier is made new again when there is one (GameStone.cpp).
  static StonePtr emptyPlace(int x, int y);
  // A stone as the constructor makes it; one of regular rules dropped
  // earlier is made new again when there is one (GameStone.cpp).
  static StonePtr madeAgain(const StoneType* stoneType, int x, int y, const StoneEffect* effect);
  // Makes idle placeholders until `count` stones wait for the two calls
  // above, with spare hit-record lists and count blocks for them: a board's
  // set-up asks for room for its busiest moves, whose removed stones are
  // held by their views until these have played.
  static void keepIdle(int count);

  // Only canMatch is left open (a test's stand-in overrides it): the rest
  // are final, so that a call through a stone is a direct one.
  virtual void dispose() final;
  virtual void updateStoneInfo() final;
  virtual bool canMatch() const;
  virtual bool isBarrier() const final { return _info->isBarrier(); }
  virtual bool isDelayedExplosion() const final { return _info->isDelayedExplosion(); }
  virtual bool availableShuffle(const data::GameStoneShuffleData& data) const final { return _info->availableShuffle(data); }
  virtual bool availableMarkExplode() const final { return _info->availableMarkExplode(); }
  // Sets the stored kind and rebuilds the rules; the level stays.
  virtual const StoneType* stoneType(const StoneType* value) final;
  // Sets the stored effect, rebuilds the rules and lets them set the level.
  virtual void updateStoneEffect(const StoneEffect* effect) final;
  virtual const StoneEffect* effect(const StoneEffect* value) final;
  // One hit: the first present layer of amber, ink element, net, sand, then
  // the stone's own level, loses one.
  virtual void applyExplode() final;
  virtual void saveCounterEffect() final;
  virtual void clearCounterEffect() final { counterEffect = nullptr; }
  virtual void pushListPrepareEffects(const std::vector<std::shared_ptr<PrepareEffectData>>& effects) final;
  // Room for `groups` prepare groups at once, made at set-up by a stone whose
  // groups pile up over a board.
  void keepPrepareGroupsRoom(std::size_t groups);
  // Takes back, emptied, a list of prepare effects that was moved off a stone
  // and played, so that a later push finds its room again.
  static void keepPrepareList(std::vector<std::shared_ptr<PrepareEffectData>>& list) noexcept;
  virtual void addFlyEffect(std::shared_ptr<graphics::FlyToPanelData> data) final;
  // Empties the hits' fly items and peeled layers, keeping the lists' room.
  void clearHitRecords() noexcept;
  virtual void setGeneratorPositon(int x, int y) final;
  virtual void resetDelayed() final { _info->resetDelayed(); }
  virtual int getLevel() const final {
    return _rulesClass == RulesClass::REGULAR ? _level : _rulesClass == RulesClass::EMPTY ? 0 : _info->getLevel();
  }
  virtual int getBlockersLevel() const final { return amberLevel + netLevel + sandLevel + inkElementLevel; }
  virtual int getTotalLevel() const final { return getLevel() + getBlockersLevel(); }
  virtual const Direction* getEscaped() const final { return _escapedRune; }
  virtual void setEscaped(const Direction* direction) final { _escapedRune = direction; }
  virtual void setLevel(int level) final { _level = level; }
  virtual void spawn(bool value) final { _spawn = value; }
  virtual bool spawn() const final { return _spawn; }
  virtual int generatorPosX() const final { return _generatorPosX; }
  virtual int generatorPosY() const final { return _generatorPosY; }
  virtual bool isSand() const final { return sandLevel > 0; }
  virtual bool isNet() const final { return netLevel > 0; }
  virtual bool isAmber() const final { return amberLevel > 0; }
  virtual bool isInkElement() const final { return inkElementLevel > 0; }

  // Also sets lastMove: the straight direction back to the old position.
  void setPosition(int x, int y);
  // The rules' answers, kept when the rules are set: a rules object's kind
  // and effect change only in updateStoneInfo.
  const StoneType* stoneType() const { return _relativeType; }
  const StoneEffect* effect() const { return _shownEffect; }
  int posX() const { return _posX; }
  int posY() const { return _posY; }
  int level() const { return _level; }
  const StoneType* getStoneType() const { return _stoneType; }
  int internalLevel() const { return _level; }
  stones::StoneInfo* getInfo() const { return _info.get(); }
  const stones::StoneInfoPtr& infoPtr() const { return _info; }
  // Regular rules keep the base tests and an empty place has no level, is
  // never destroyed and never moves: those answer without the rules' calls.
  bool isDestroyed() const {
    if (_rulesClass == RulesClass::REGULAR) return _level < 1;
    return _rulesClass != RulesClass::EMPTY && _info->isDestroyed();
  }
  bool isIndestructible() const { return lockExplode || (_rulesClass == RulesClass::OTHER && _info->isIndestructible()); }
  bool isMovable() const {
    if (_rulesClass == RulesClass::REGULAR) return allowedMove && notBlocked();
    return _rulesClass != RulesClass::EMPTY && _info->isMovable();
  }
  bool canFall() const { return !lockFall && isMovable(); }
  // The rules are exactly the regular ones / an empty place's.
  bool hasRegularRules() const { return _rulesClass == RulesClass::REGULAR; }
  bool hasEmptyRules() const { return _rulesClass == RulesClass::EMPTY; }
  bool notBlocked() const { return netLevel == 0 && amberLevel == 0 && sandLevel == 0 && inkElementLevel == 0; }
  bool waitForExplosion() const;
  std::string debugInfoString() const;

  // The plain values and the move's flags are StonePlainValues' and
  // StoneMoveFlags'.
  bool isMoving = false;
  LandingFlag lastStepMove = false;
  bool allowedSwap = true;
  // The board stone a duplicate stands for; the board stone never refers back.
  StonePtr duplicateStone;
  const Direction* lastMove = nullptr;
  // Points of the current fall step; the timeline moves the list out to the
  // view and leaves an empty one.
  std::vector<std::shared_ptr<PathItem>> movePath;
  int antiPriority = 0;
  // A friend's picture on a milk stone ("friend" is a keyword here).
  std::shared_ptr<lumen::textures::LumenTexture> friend_;
  int netLevel = 0;
  int amberLevel = 0;
  std::shared_ptr<stonesComponents::ChestData> chestData;
  Tallied<int, sandTally> sandLevel = 0;
  Tallied<int, inkElementTally> inkElementLevel = 0;
  bool afterRemove = false;
  std::shared_ptr<stonesComponents::PlatformTriggerData> platformTrigger;
  int penalti = 0;
  // The flower's removed petals in removal order. Null until a flower gets one.
  std::shared_ptr<stonesComponents::RemovedColorIndexes> removedColorIndexes;
  std::shared_ptr<stonesComponents::FlowerColorsData> flowerColors;
  // Conveyor path of the stone; empty when it has none.
  std::vector<std::shared_ptr<PathItem>> conveurMove;
  std::vector<std::vector<std::shared_ptr<PrepareEffectData>>> listPrepareEffects;
  std::vector<std::shared_ptr<graphics::FlyToPanelData>> flyEffects;
  bool isClone = false;
  // Weak: explosions hold their stones, and the tree may be gone while the
  // stone stays on the board.
  std::weak_ptr<Explosion> parentExplosion;
  float explodeTime = 0;
  GameCell* spawnedCell = nullptr;
  int spawnIteration = 0;
  bool processed = false;
  bool finishFall = false;

 private:
  int _posX;
  int _posY;
  // Counted by kind (StoneTally), as is the shown effect.
  TalliedKind _stoneType;
  const StoneEffect* _effect;
  int _level = 1;
  const Direction* _escapedRune = nullptr;
  bool _spawn = false;
  int _generatorPosX = -1;
  int _generatorPosY = -1;
  stones::StoneInfoPtr _info;
  const StoneType* _relativeType = nullptr;
  TalliedEffect _shownEffect;
  enum class RulesClass : unsigned char { OTHER, REGULAR, EMPTY };
  RulesClass _rulesClass = RulesClass::OTHER;

  struct EmptyPlaces;

  // --- Compact board copy (CompactBoard) ---
 public:
  // The cell this stone was last put into while it stands there; null
  // otherwise. Kind and position changes are passed on to it.
  GameCell* standingIn() const { return _standingIn; }

 private:
  friend class GameCell;
  GameCell* _standingIn = nullptr;
};

using GameStonePtr = std::shared_ptr<GameStone>;

}  // namespace vantrel::game
