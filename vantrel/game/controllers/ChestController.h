#pragma once
#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "foundation/memory/Recycler.h"
#include "inject/reflection/InjectDeclare.h"
#include "vantrel/game/controllers/CycleEndMechanicBase.h"
#include "vantrel/game/selector/REGULAR_CHEST.h"
#include "vantrel/game/StoneType.h"
#include "vantrel/game/stonesComponents/ChestDataItem.h"
#include "vantrel/misc/sort/GameStoneZSorter.h"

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
class CellColor;
class Explosion;
class FieldTable;
class GameCell;
class GameField;
class GameStone;
class LevelCompleteController;
class StoneType;
}  // namespace vantrel::game
namespace vantrel::game::data {
class ChestExplostionData;
}
namespace vantrel::game::generators {
class GeneratorContainer;
class RandomGenerator;
}  // namespace vantrel::game::generators
namespace vantrel::game::selector {
class Area;
class SelectType;
}
namespace vantrel::game::selector::runeSelector {
class RuneDropCell;
}
namespace vantrel::game::timeline {
class GameTimeline;
}
namespace vantrel::game::timeline::actions {
class ExplodeChestAction;
}

namespace vantrel::game::controllers {

class MirrorController;

// Chests of the level: keeps each chest's prepared drop, chooses the cells an
// opening drops on and tells the level whether an opening is still pending.
// The opening itself runs as timeline actions (ExplodeChestAction onwards);
// in the old mechanics mode this controller opens the chests at the cycle end.
class ChestController : public CycleEndMechanicBase {
 public:
  using StonePtr = std::shared_ptr<GameStone>;
  using StoneList = std::vector<StonePtr>;
  // The candidate lists of an opening: raw, as the board holds their stones
  // for the whole opening (an opening moves and removes none).
  using StoneRefs = std::vector<GameStone*>;
  using ItemPtr = std::shared_ptr<stonesComponents::ChestDataItem>;
  using ReqStoneTypes = selector::REGULAR_CHEST::ReqStoneTypes;

  static constexpr float PAUSE_EXPLODE = 0.6f;
  static constexpr float PAUSE_SPAWN = 0.4f;
  static constexpr int MAX_PERCENT = 100;
  static constexpr int ITERATION_MAX = 20;

  ChestController();
  ~ChestController() override;

  void cameraWasChanged() override {}

  virtual void initialise();
  // Every chest on the whole board without a drop gets one.
  virtual void updateChests();
  // An explosion hit a chest.
  virtual void update(Explosion& explosion);
  // The kind update looks at: the exploder skips the call for another.
  static bool updates(const StoneType* kind) { return kind == StoneType::CHEST; }
  // The success mark of an opening, or null when the chest cannot open now.
  virtual std::shared_ptr<Explosion> tryExplodeChest(const StonePtr& chest);
  // Whether a chest in the selection has the colour in its prepared drop.
  virtual bool haveCellColor(const CellColor* cellColor, const selector::SelectType* selectType) const;
  virtual void addWaitedChest(const StonePtr& chest);
  virtual void removeWaitedChest(const StonePtr& chest);
  // A chest is about to open; the level cannot end before it has.
  virtual bool isWaitedChest() const { return !_waitedChests.empty(); }
  virtual std::shared_ptr<Explosion> chestDropExplosion(const StonePtr& chest);
  virtual StonePtr getSpawnStone(bool first, const StonePtr& dropStone, const GameStone& target,
                                 const stonesComponents::ChestDataItem::Data& data,
                                 const stonesComponents::ChestDataItem& item);
  virtual void updateStonesForDrop(const stonesComponents::ChestDataItem& item, const StonePtr& dropStone);
  // The candidates of `from` the drop may land on, shuffled.
  virtual void selectAvailableStones(const StoneRefs& from, StoneRefs& to, const StonePtr& dropStone);
  virtual void cellColorSelector(const CellColor* color, int& count);
  virtual void typeStonesSelector(const StonePtr& dropStone);
  virtual void effectStonesSelector(const StonePtr& dropStone);
  virtual bool availableCell(const GameStone& candidate, const StonePtr& dropStone);
  virtual void removeStonesFromLists(const StoneRefs& stones, StoneRefs& first, StoneRefs& second, StoneRefs& third);
  virtual void removeChestSpawnLocked(StoneRefs& stones);
  // Prepares the chest's next drop (the roll of the chances).
  virtual void updateChestDrop(const StonePtr& chest);
  // Gives the prepared drop back to the generator's counters.
  virtual void resetChest(const StonePtr& chest);
  virtual const CellColor* getDropColor(const stonesComponents::ChestDataItem::Data& data) const;
  virtual StonePtr getDropStone(const stonesComponents::ChestDataItem& item, int x, int y);
  virtual bool availableDrop(const stonesComponents::ChestDataItem& item);
  // Every chest in the active area that has a drop gives it back.
  virtual void setLevel();
  virtual void sortByGravity(StoneRefs& stones);
  virtual int selectByGravity(const GameStone& stone);
  virtual int sortByUsed(const GameStone* a, const GameStone* b) const;
  // Drops the list's chest-locked places unless no lock was set since it
  // last held none (`seen`).
  void dropLockedSince(StoneRefs& stones, std::uint32_t& seen);
  // The check build's: aborts when the list still holds a stone on a
  // chest-locked cell (defined with M3_CHEST_CHECK only).
  void checkNoneLocked(const StoneRefs& stones, const char* since);
  // The first `keep` of _highPriority in sortByUsed's order (the project's
  // quicksort); the list keeps only those.
  void sortHighPriorityByUsed(int keep);

  // The targets of the last opening that got as far as choosing them.
  const std::vector<std::shared_ptr<data::ChestExplostionData>>& spawnedStones() const { return _spawnedStones; }
  const std::vector<std::shared_ptr<timeline::actions::ExplodeChestAction>>& waitChestActions() const {
    return _waitChestActions;
  }
  // The stone kinds the level's goals asked for at the last opening.
  const ReqStoneTypes& reqStoneTypes() const { return _reqStoneTypes; }
  // The level's setting of the old mechanics mode.
  bool oldMode() const;

 protected:
  std::string internalExecuteCycleEndMechanic() override;

 private:
  INJECT_DECLARE();

  foundation::events::IEventDispatcher* _ed = nullptr;
  LevelCompleteController* _LCController = nullptr;
  MirrorController* _mirrorController = nullptr;
  generators::RandomGenerator* _random = nullptr;
  timeline::GameTimeline* _timeline = nullptr;
  GameField* _field = nullptr;
  generators::GeneratorContainer* _generator = nullptr;
  vantrel::FieldBuilderDO* _builderDO = nullptr;
  std::unordered_map<const GameStone*, int> _priorityStones;
  ReqStoneTypes _reqStoneTypes;
  // The goals' stone names, refilled at every opening.
  std::vector<const std::string*> _reqNames;
  // The targets an opening has taken so far: a handful, so a list.
  std::vector<const GameStone*> _usedStones;
  bool used(const GameStone* stone) const;
  // Insertion-ordered: the pending chests.
  StoneList _waitedChests;
  std::vector<std::shared_ptr<data::ChestExplostionData>> _spawnedStones;
  std::vector<std::shared_ptr<timeline::actions::ExplodeChestAction>> _waitChestActions;
  StoneRefs _regular, _bonus, _forGhost;
  StoneRefs _highPriority, _regularForThis, _bonusForThis, _stonesForDrop, _takenForDrop;
  // Scratch of sortHighPriorityByUsed: each target's used mark and place.
  struct UsedPlace {
    bool used;
    std::uint32_t index;
  };
  std::vector<UsedPlace> _usedOrder;
  // _usedOrder sorted as sortHighPriorityByUsed sorts it, with each place's
  // mark read from `marks` (none marked without).
  void sortUsedOrder(std::size_t count, int keep, const StoneRefs* marks);
  // The check build's whole sort when no target is used.
  std::vector<std::uint32_t> _tiedOrder;
  StoneRefs _usedSorted;
  // Scratch of cellColorSelector.
  std::vector<GameCell*> _colorCells;
  // Chest locks set by openings, and its count when the regular and the
  // bonus list last held no locked place.
  std::uint32_t _locksSet = 0;
  std::uint32_t _regularLocks = 0;
  std::uint32_t _bonusLocks = 0;
  // Whether the last walk's stones stood at their cells' places, and the
  // table's cell writes then.
  bool _walkPlaced = false;
  std::uint64_t _walkCellWrites = 0;
  // The candidate lists' walk read inline: what the selections' walk gives
  // for the plain selectors, and, with `colors`, the cells a colour drop may
  // take whatever its colour (_colorBase).
  void walkCandidates(FieldTable& table, const selector::Area& area, bool others, bool ghost, bool colors);
  // selectAvailableStones but for the shuffle.
  void keepAvailableStones(const StoneRefs& from, StoneRefs& to, const StonePtr& dropStone);
  // The draws of the list's shuffle on the game stream, with nothing moved.
  void drawShuffleOf(const StoneRefs& list);
  // Cells a colour drop may take but for the colour test, from the last
  // walk, while its opening runs (_colorBaseLive) and no cell was written
  // into the table since (_colorBaseWrites).
  std::vector<GameCell*> _colorBase;
  bool _colorBaseLive = false;
  // While an opening runs: its walk saw every stone at its cell's place and
  // each lock since went on the cell of a target its lists had let go of,
  // so the regular and bonus lists hold no locked place.
  bool _locksOnTargets = false;
  std::uint64_t _colorBaseWrites = 0;
  std::shared_ptr<selector::runeSelector::RuneDropCell> _runeDropCell;
  vantrel::misc::sort::GameStoneZSorter _stoneZSorter;
  // Sent for every ghost an opening drops: one event, made with the
  // controller, whose name is too long to be copied without the heap.
  std::unique_ptr<graphics::M3GameEvent> _spawningGhost;
};

}  // namespace vantrel::game::controllers
