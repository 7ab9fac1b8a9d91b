#pragma once
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "foundation/Callback.h"
#include "vantrel/game/cloneField/BaseCloneGame.h"

namespace vantrel::game {
class Combination;
class CompactBoard;
class Direction;
class GameCell;
class GameStone;
}  // namespace vantrel::game
namespace vantrel::game::controllers {
class ChestController;
class SwipeBonusController;
class SwipeController;
}  // namespace vantrel::game::controllers
namespace vantrel::game::generators {
class RandomGenerator;
}
namespace vantrel::game::stonesComponents {
class ClimbData;
}
namespace vantrel::game::unitTest::behaviorPatterns {
class CombinationData;
}

namespace vantrel::game::cloneField {

class GameTimelineClone;

// The copy the move analysis plays candidate moves on. Its cells and stones
// are overwritten in place by each alignment with the real board.
class CloneGame : public BaseCloneGame {
 public:
  using DataPtr = std::shared_ptr<unitTest::behaviorPatterns::CombinationData>;
  using CompleteCallback = foundation::Callback<void(DataPtr)>;
  using CombinationList = std::vector<std::shared_ptr<Combination>>;
  using CellList = std::vector<GameCell*>;
  using RawStoneList = std::vector<GameStone*>;

  CloneGame(inject::Injector* parent, std::shared_ptr<admin::unitTest::FieldBuilderUnitTest> fieldBuilder,
            CompleteCallback completeCallback);
  ~CloneGame() override;

  void initConfiguration() override;
  void initField() override;
  void fallingStart() override {}
  void onCascade(foundation::events::Event& event) override;
  void onCombinationFound(foundation::events::Event& event) override;
  void onLevelComplete(foundation::events::Event& event) override;
  void onLevelFail(foundation::events::Event& event) override;

  // Plays the move on the copy; the stones are the real board's.
  virtual void startCreateCombinationData(const std::shared_ptr<Combination>& combination, GameStone* first,
                                          GameStone* second);
  virtual CombinationList getCombinations(const Combination& combination, GameStone* first, GameStone* second);
  // As startCreateCombinationData, with the work left for the copy's next
  // step (its timeline calls runStart first): most trials of an analysis
  // that the player's move stops are stopped before that step, and one
  // started then plays as it would have from here, the copy and its
  // timeline standing as they were. Only for the swap of two stones (a
  // swipe or an ice cream's merge reads the real move when it starts);
  // false, with nothing done, for the others.
  // `swipe` answers for the copy's stone at the first one's place, where
  // the copy is aligned only when the start runs.
  bool deferStart(const std::shared_ptr<Combination>& combination, GameStone* first, GameStone* second);
  bool deferStart(const std::shared_ptr<Combination>& combination, GameStone* first, GameStone* second, bool swipe);
  // The deferred start, if one waits.
  void runStart();
  bool startPending() const { return _pendingStart; }
  // The places of the deferred start's stones (x, y of the first, then of
  // the second).
  int pendingAt(int i) const { return _pendingAt[i]; }
  // Called as a deferred start begins its work; false drops the start
  // (its copy could not be aligned).
  void onDeferredStart(foundation::Callback<bool()> hook) { _deferredHook = std::move(hook); }
  // The copy's stones at the positions of the real ones, in order.
  virtual void getCloneStones(const RawStoneList& stones, RawStoneList& result);
  // Overwrites the copy's cells and stones at the real cells' positions.
  // False at the first cell without a stone on either board, with the cells
  // before it aligned and the rest as they were.
  virtual bool configure(const CellList& cells, const LevelCounter& counter);
  // As configure, with the copy's cells at those places already found.
  virtual bool configure(const CellList& cells, const CellList& clones, const LevelCounter& counter);
  // As configure, for a copy that a full configure aligned last, whose
  // trial has ended since (its stones put back) on a real board that has not
  // changed: aligns only the cells the trial reached. Those are the slots
  // the copy's board marked from the trial's start (every cell's stone and
  // every stone's kind, effect and position written, the put backs too) and
  // the cells of its exploded stones (an explosion writes its cell's layers
  // and its stone's levels), and the cells with shared parts (_sticky),
  // which a trial writes through other cells. The counters stay as the
  // trial left them: the next trial's alignment takes them. False when the
  // last alignment cannot serve (it failed, or found too many of those) or a
  // cell was written into the copy's table: configure then.
  virtual bool alignTouched(const CellList& cells, const CellList& clones, const LevelCounter& counter);
  // As alignTouched, for a copy nothing has written since it was aligned
  // last but a reset trial its board noted (trialNoted), on a real board
  // that has changed since: aligns only the cells of the real board's
  // written slots (CompactBoard::writtenRow, cleared at that alignment) and
  // of the trial's, and the cells with shared parts; a motion stone or a
  // teleport among them tells the walks that look for them, and the cells
  // with shared parts are taken again from them. False, with nothing
  // written, when the last alignment cannot serve, a written cell has no
  // stone on either board, or (keptSelection: the full walk would take the
  // kept selection, and then costs less) more than two thirds of the cells
  // are to be aligned: configure then.
  virtual bool alignWritten(const CellList& cells, const CellList& clones, const LevelCounter& counter,
                            const CompactBoard& real, bool keptSelection);
  // What configure changes on a copy it aligned last, with nothing written
  // on either board since: the counters' values and the stones' last moves.
  virtual void retake(const LevelCounter& counter);
  // Puts every aligned stone back on its cell, whatever the move did (the
  // copy's board marks the cells it put one on).
  virtual void resetCellStones();
  // The next configure takes a new selection: the cells' places are looked
  // at afresh (the same cell objects may stand elsewhere).
  void forgetPlaces() { _indexPlaced = false; }
  // The last full alignment may serve alignTouched after a trial.
  bool touchable() const { return _touchable; }
  // Whether the copy's counters are the ones an alignment took: false after
  // alignTouched until the next alignment. The test build stops a trial
  // that starts without them; a check that aligns in full again in between
  // puts the answer back.
  bool countersTaken() const { return _counterTaken; }
  void countersTaken(bool value) { _counterTaken = value; }
  // Whether the trials' receiver reads their results (true unless told
  // otherwise): a result no one reads gets its move alone, without the
  // copy's counters, matches or exploded stones.
  void readResults(bool on) { _readResults = on; }
  bool readsResults() const { return _readResults; }
  // A trial started on this copy and did not end (it was reset): its board
  // noted every slot it wrote, as a trial's end would read them.
  bool trialNoted() const;
  // Cells the last trial reached, by place in the last full alignment.
  const std::vector<std::uint32_t>& touchedCells() const { return _touched; }
  virtual void reset();
  void stop() override;
  virtual void updateColonum(GameCell& clone, const GameCell& real);
  virtual void updateMotion(GameCell& clone, const GameCell& real);
  virtual void updateClimb(GameCell& clone, const GameCell& real);
  virtual void upadateInfo(GameStone& clone, const GameStone& real);
  // Some cell the last configure aligned may be a teleport (false: none is).
  bool alignedTeleports() const { return _alignedTeleports; }
  // Some stone the last configure aligned is a chest without its drops
  // drawn / a motion stone (false: none is).
  bool alignedWaitingChests() const { return _alignedWaitingChests; }
  bool alignedMotionStones() const { return _alignedMotionStones; }
  virtual GameField* getField() const { return _field.get(); }
  virtual generators::RandomGenerator* getRandom() const;
  virtual controllers::ChestController* getChestController() const;
  virtual GameTimelineClone* getTimeline() const;

 private:
  // Marks the cell with that place in the last full alignment as reached.
  void touchIndex(std::uint32_t index);
  // Marks the aligned cells of row y at the row word's set columns, inline:
  // the short alignments mark every written slot this way. Only while the
  // index serves them (touchable, the marks sized to the cells).
  void touchRow(int y, std::uint64_t bits);
  void clearTouched();
  // Places the cells by position (false _indexPlaced: two share one).
  void indexCells(const CellList& clones);
  // After a short alignment: whether a chest it aligned waits for its drops.
  void noteWaitingChests(const CellList& clones);
  // The long way for one cell: takes every value the copy keeps of it.
  // True when the cell or its stone has a shared part (motion, climb,
  // column, removed colours).
  bool alignCell(GameCell& clone, const GameCell& real, GameStone& to, const GameStone& from, const Direction* still);

  controllers::SwipeController* _swipeController = nullptr;
  controllers::SwipeBonusController* _swipeBonusController = nullptr;
  CompleteCallback _completeCallback;
  bool _alignedTeleports = false;
  bool _alignedWaitingChests = true;
  bool _alignedMotionStones = true;
  // Each aligned cell of the copy with the stone object the alignment left
  // on it, in alignment order.
  std::vector<std::pair<GameCell*, std::shared_ptr<GameStone>>> _cellStones;
  // The last full alignment's place of each aligned cell by board position
  // (-1: not aligned), and whether alignTouched may build on it.
  std::vector<int> _indexAt;
  int _indexWidth = 0;
  int _indexHeight = 0;
  bool _indexPlaced = false;
  // Full alignments left before one looks again whether the copy suits the
  // trials' marks (0: this one does).
  int _probeIn = 0;
  bool _touchable = false;
  std::vector<std::uint32_t> _touched;
  // The aligned cells a trial or a real move may write through other cells
  // than their own, without their slots marked: those with a motion, climb
  // or column part, a mirror, a motion stone or a stone with removed
  // colours. Every short alignment aligns them too; by place in the last
  // full alignment, and marked by place. A copy with more than one in
  // STICKY_SHARE of them aligns in full.
  std::vector<std::uint32_t> _sticky;
  std::vector<std::uint8_t> _stickyMark;
  static constexpr std::size_t STICKY_SHARE = 4;
  // The last alignWritten that got to its cells had more than half of them
  // to align (or refused): the next one counts them first.
  bool _denseWrites = false;
  // The running trial's writes are noted by the copy's board, which counted
  // this many cell writes when it started.
  bool _journal = false;
  std::uint64_t _journalWrites = 0;
  std::vector<std::uint8_t> _touchedMark;
  // The stones whose last moves the alignments since the last reset of
  // them pointed away from still (all may, while _pointedAny).
  RawStoneList _pointed;
  bool _pointedAny = true;
  // Points those back to still.
  void unpoint(const Direction* still);
  bool _counterTaken = true;
  bool _readResults = true;
#ifdef M3_ALIGN_CHECK
  void checkStill(const Direction* still) const;
  // After a short alignment: every cell with a shared part is in _sticky.
  void checkSticky(const CellList& cells, const CellList& clones) const;
#endif
  DataPtr _data;
  DataPtr _spare;
  // The other of the copy's two results: the analysis may hold the last
  // one while the next trial runs, which then takes this one.
  DataPtr _otherSpare;
  // A result for this copy: the last one when no one holds it, else the
  // other one, else one a copy gone left (with its lists' room and
  // counters), else a new one.
  void takeResult(const std::shared_ptr<Combination>& combination, const CombinationList& combinations);
  // The result parked in `slot` (0 or 1), else a new one, with room for a
  // trial's stones and matches.
  DataPtr freshResult(int slot = 0);
  // The climb records of copy cells whose real cell lost its climb (a belt
  // or platform carries them), as new ones: the next cell that gains one
  // takes it back.
  std::vector<std::shared_ptr<stonesComponents::ClimbData>> _spareClimbs;
#ifdef M3_CLONE_RESULT_CHECK
  // A kept result or climb record is as a new one would be.
  void checkResult(const std::shared_ptr<Combination>& combination, const CombinationList& combinations) const;
  void checkCounters(const LevelCounter& made) const;
  static void checkSpareClimb(const stonesComponents::ClimbData& kept);
#endif
  // What a trial's start does before its move, and after it.
  void openJournal();
  void fileTrial(const std::shared_ptr<Combination>& combination, CombinationList combinations);
  // The swap of the copy's two stones at a move's places and the matches it
  // makes (one of them may be missing).
  CombinationList swapAndFind(std::shared_ptr<GameStone> one, std::shared_ptr<GameStone> two);
  // The matches the stones of _pair make where they stand now.
  CombinationList findAtPair();
  // A deferred start: its move and the places of its two stones.
  void dropStart();
  bool _pendingStart = false;
  std::shared_ptr<Combination> _pendingMove;
  int _pendingAt[4] = {0, 0, 0, 0};
  bool _pendingSecond = false;
  foundation::Callback<bool()> _deferredHook;
  RawStoneList _cloneStones;
  RawStoneList _pair;
  std::vector<std::shared_ptr<GameStone>> _pairStones;
};

}  // namespace vantrel::game::cloneField
