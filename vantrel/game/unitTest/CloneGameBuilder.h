#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "foundation/Callback.h"
#include "foundation/Object.h"

namespace inject {
class Injector;
}
namespace vantrel {
class FieldBuilderDO;
}
namespace vantrel::game {
class Combination;
class FieldTable;
class GameCell;
class GameField;
class GameStone;
class LevelCounter;
}  // namespace vantrel::game
namespace vantrel::game {
class AbstractStonePathfinder;
class CloneStonePathFinder;
}
namespace vantrel::game::controllers {
class ChestController;
class SwipeBonusController;
}  // namespace vantrel::game::controllers
namespace vantrel::game::core::controllers::motion {
class MotionController;
}
namespace vantrel::game::generators {
class RandomGenerator;
}
namespace vantrel::game::timeline {
class GameTimeline;
}
namespace vantrel::game::cloneField {
class CloneGame;
class GameTimelineClone;
}  // namespace vantrel::game::cloneField
namespace vantrel::game::unitTest::behaviorPatterns {
class CombinationData;
}

namespace vantrel::game::unitTest {

// Owns the headless copy of the level's board, keeps it in line with the
// real board and plays one candidate move at a time on it. The level's
// hints manager makes it; the computer opponent shares it.
//
// Calling order: start once; per analysis activate, configure, setCallback;
// per move startCreateCombinationData, answered through the callback once
// the copy's cycle has ended; resetCreateCombinationData to abort; destroy.
class CloneGameBuilder : public foundation::Object {
 public:
  using DataPtr = std::shared_ptr<behaviorPatterns::CombinationData>;
  using CompleteCallback = foundation::Callback<void(DataPtr)>;

  CloneGameBuilder();
  ~CloneGameBuilder() override;

  // Builds the copy from what the level's board was built from.
  virtual void start();
  // The receiver reads every result until told otherwise (readResults).
  virtual void setCallback(CompleteCallback callback) {
    _completeCallback = std::move(callback);
    _readResults = true;
  }
  // Off: the receiver reads no result of the trials from here until the
  // next setCallback (an analysis whose moves no one asks for), which then
  // carry their move alone.
  void readResults(bool on) { _readResults = on; }
  virtual void activate() { _active = true; }
  // Plays the move (found on the real board) on the copy; ignored while
  // inactive. When the copy cannot be aligned the callback gets no data
  // at once.
  virtual void startCreateCombinationData(const std::shared_ptr<Combination>& combination);
  // startCreateCombinationData, run as an action of the level's timeline
  // (which counted one change of its own just before running it).
  void startFiledCombinationData(const std::shared_ptr<Combination>& combination);
  virtual void destroy();
  // Aborts a trial move at any point and gives the display clock back.
  virtual void resetCreateCombinationData();
  virtual void createCombinationDataComplete(DataPtr data);
  // Aligns the copy with the real board. False, with an error logged, when
  // the two boards do not match cell for cell: the copy is then untouched,
  // or (a cell without a stone found on a kept selection) aligned only up to
  // that cell; either way no trial move runs on it before an alignment that
  // succeeds.
  virtual bool configure();
  // The alignment an analysis starts with, after the level's own play: as
  // configure, but a copy that nothing wrote since its last alignment (or
  // only a reset trial, whose writes its board noted) takes only the cells
  // the real board's writers marked since, when those marks are complete.
  // Writes by plain assignment that no hook tells of (a test's own) need
  // configure.
  virtual bool follow();
  // The analysis start's alignment can be left to its first trial's start:
  // nothing wrote the copy since its last alignment, the real board's
  // writers marked every slot since, and the kept selection holds a stone
  // on every cell of both boards (so that the alignment cannot fail).
  bool canFollowLater() const;
  // Leaves it there: a filed trial that waits for the copy's step aligns
  // when it starts (the level's clock is held from its filing), others as
  // they are played. An analysis the player's move stops before then
  // never aligns.
  void followLater() {
    _followOwed = true;
    _inLine = false;
  }
  // Called by a writer of the real board outside the level's timeline (a
  // booster's use) before it writes: an alignment left for later reads the
  // board the analysis and a filed trial saw, so it is done now.
  void alignPending();
  virtual GameField* getField() const { return _cloneField; }

  bool active() const { return _active; }
  bool started() const { return _game != nullptr; }
  cloneField::CloneGame* game() const { return _game.get(); }
  generators::RandomGenerator* cloneRandom() const { return _cloneRandom; }
  cloneField::GameTimelineClone* cloneTimeline() const { return _cloneTimeline; }
  // Off: every trial move aligns the copy afresh (the tests' reference).
  void useShortcuts(bool on) { _useShortcuts = on; }
  // Trial moves that found the copy still in line and aligned only what an
  // alignment of such a copy changes.
  int alignmentsSkipped() const { return _alignmentsSkipped; }
  // Trial ends that aligned only the cells their trial reached.
  int alignmentsShortened() const { return _alignmentsShortened; }
  // Alignments of an unwritten copy that aligned only the cells the real
  // board wrote since the last alignment.
  int alignmentsFollowed() const { return _alignmentsFollowed; }
  // Of those, the ones between two of the analysis's filed trials, where the
  // level's board had played on since the first.
  int alignmentsBetweenTrials() const { return _alignmentsBetweenTrials; }

  // Injected from the level.
  inject::Injector* _injector = nullptr;
  LevelCounter* _counter = nullptr;
  GameField* _field = nullptr;
  FieldBuilderDO* _builderDO = nullptr;
  generators::RandomGenerator* _random = nullptr;
  timeline::GameTimeline* _timeline = nullptr;

 private:
  // Both boards have the same size and a stone object on every cell.
  bool alignable();
  void play(const std::shared_ptr<Combination>& combination, std::uint64_t ownChanges);
  // play's way for a filed trial whose analysis left its alignment to it:
  // the trial's start aligns.
  void playUnaligned(const std::shared_ptr<Combination>& combination, GameStone* first, GameStone* second,
                     std::uint64_t ownChanges);
  // Called as a deferred trial start begins: the alignment left to it.
  bool deferredStart();
  // That alignment and the chests' draws; false, the trial ended without
  // a result, where the copy could not be aligned.
  bool alignForStart();
  // Aligns the copy for a trial move; a copy still in line with an
  // unchanged board takes only the parts an alignment would change again.
  bool realign(std::uint64_t ownChanges);
  // The alignment after a trial: only the cells the trial reached when the
  // real board has not changed since the trial started from an aligned copy
  // (the level's timeline is held while a trial plays), otherwise configure.
  bool alignAfterTrial(bool boardStill);
  // No writer's hook marked the real board since the last alignment, its
  // cells bound to its compact copy throughout.
  bool realBoardUnwritten() const;
  // The alignment of a copy nothing wrote since its last alignment: only the
  // cells whose slots the real board's writers marked since (its written
  // slots, cleared at every alignment). False, with the copy as it was,
  // where that cannot serve.
  bool alignWritten();
  // Every cell aligned the long way.
  bool configureFully();
  // The real board's written slots and writers' count start afresh with the
  // copy just aligned to it.
  void startRealJournal();
#ifdef M3_ALIGN_CHECK
  // After a shortened alignment: aligns every cell the long way and aborts
  // on the first value that differs (the last moves apart; a stone of a
  // cell the shortcut did not align must stand still).
  void checkShortened(const char* what);
#endif
  // What every alignment does once the cells are aligned. Without
  // `mirrors` the copy's mechanics keep the state the trial left them:
  // only for the alignment after a trial, as every trial starts with an
  // alignment that mirrors them.
  void finishAlignment(bool mirrors = true);
  // The level's counts moved since the last alignment only by the end of
  // the cycle it ran in and views (and the trial's own count).
  bool onlyCascadeEndSince(std::uint64_t ownChanges);
  // realign's way when the copy is not in line: the real board's marks for a
  // filed trial from a copy as its last alignment left it, else configure.
  bool followBetweenTrials(std::uint64_t ownChanges);
  // What an alignment reads of the real board and writes on the copy
  // besides the cells: the player, the random streams and the area.
  void alignShared();
  // The copy's mechanics take the state of the level's.
  void mirrorControllers();
  // They did since the last trial (the test build stops a trial that
  // starts without).
  bool _mirrorsTaken = true;
  // The copy's motion controller lists the copy's motion stones afresh,
  // unless it lists none and the copy holds none.
  void updateMotionStones();
  // Some chest of the copy waits for its drops (which the chest controller
  // draws before a trial move), as far as the aligned cells tell.
  bool chestsAwaitDrops() const;
  // Files the copy of controller C's state when both contexts have one.
  template <class C>
  void findMirror(inject::Injector& copy);

  std::shared_ptr<cloneField::CloneGame> _game;
  GameField* _cloneField = nullptr;
  generators::RandomGenerator* _cloneRandom = nullptr;
  controllers::ChestController* _chestController = nullptr;
  cloneField::GameTimelineClone* _cloneTimeline = nullptr;
  CompleteCallback _completeCallback;
  // The last result of a move whose stone had left the board.
  DataPtr _none;
  std::vector<GameCell*> _selectCache;
  // The copy's cells at the places of _selectCache's, in its order.
  std::vector<GameCell*> _cloneCells;
  // _cloneCells are every cell of the copy's table (a whole-board walk of
  // the copy meets no other); taken with the selection.
  bool _cellsWholeCopy = false;
  // The copy's chest controller is of the plain class (none stands in).
  bool _plainChests = false;
  std::vector<GameCell*> _copyCells;
  controllers::SwipeBonusController* _copySwipeBonus = nullptr;
  core::controllers::motion::MotionController* _copyMotion = nullptr;
  AbstractStonePathfinder* _copyPathfinder = nullptr;
  // The same, when it is the copy's own kind.
  CloneStonePathFinder* _copyCloneFinder = nullptr;
  // Each copies one level controller's state onto the copy's.
  bool _mirrorsFound = false;
  std::vector<std::function<void()>> _mirrors;
  // Each tells whether one copy's controller holds its level controller's
  // state (filled by the test build only; a member in every build, so that
  // the class is laid out alike wherever the header is read).
  std::vector<std::function<bool()>> _mirrorsHeld;
  bool _active = false;
  bool _readResults = true;
  bool _destroyed = false;
  // The copy is in line with the real board as both stood at these change
  // counts of the two timelines: nothing has written either since the last
  // alignment. Cleared by every trial move and abort (the only writers of
  // the copy outside its timeline besides the alignment).
  bool _inLine = false;
  // The copy is as the last alignment left it, its timeline at
  // _copyChanges: no trial wrote it since (an abort between trials writes
  // nothing). Unlike _inLine, kept through the real board's changes.
  bool _copyAligned = false;
  std::uint64_t _levelChanges = 0;
  std::uint64_t _levelModel = 0;
  std::uint64_t _copyChanges = 0;
  bool _useShortcuts = true;
  int _alignmentsSkipped = 0;
  int _alignmentsShortened = 0;
  int _alignmentsFollowed = 0;
  int _alignmentsBetweenTrials = 0;
  // The running trial started from a copy in line with the real board as it
  // stood at this change count of the level's timeline (taken with the
  // clock held), and the count its own filed run adds.
  bool _trialFromAligned = false;
  std::uint64_t _trialFrom = 0;
  std::uint64_t _trialOwn = 0;
  // The real board's compact copy was bound at the last alignment, its
  // writers' count then (its written slots were cleared then).
  bool _realBound = false;
  std::uint64_t _realMarks = 0;
  // Set while startFiledCombinationData runs.
  bool _filedRun = false;
  // The analysis start left its alignment to the first trial (followLater).
  bool _followOwed = false;
  // The deferred trial start aligns the copy first.
  bool _alignAtStart = false;
  // That alignment, done early, failed: the start is dropped.
  bool _startDropped = false;
  // The test build's print of the copy and its timeline as a deferred trial
  // start found them; its start and its abort find them so again.
  std::uint64_t _deferredPrint = 0;
#ifdef M3_TRIAL_START_CHECK
  std::uint64_t deferredPrint() const;
  void checkDeferred(const char* what) const;
  // The copy as an alignment at a trial's filing left it, with the level's
  // counts then: the alignment at its start must find the same.
  std::uint64_t alignedPrint() const;
#endif
  std::uint64_t _filedPrint = 0;
  std::uint64_t _filedModel = 0;

  // --- The selection kept between alignments ---
  // The board's selected cells and the copy's at their places stay as the
  // last alignment found them while neither table has had a cell object
  // written and the active area stands where it stood.
  bool selectionKept() const;
  // Where only the real table had cells written since: the board's
  // selection taken afresh, when it names the kept places, each holding a
  // stone (false, with the kept selection as it was, otherwise).
  bool selectionReplaced();
  void keepSelection();
  std::vector<GameCell*> _freshCache;
  // The kept selection found a cell at every place it walked.
  bool _keptEveryPlace = false;
  bool _selectionKept = false;
  const FieldTable* _keptTable = nullptr;
  const FieldTable* _keptCopyTable = nullptr;
  std::uint64_t _keptWrites = 0;
  std::uint64_t _keptCopyWrites = 0;
  int _keptArea[4] = {0, 0, 0, 0};
};

}  // namespace vantrel::game::unitTest
