#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "apps/m3/RuleSet.h"
#include "foundation/events/EventDispatcher.h"
#include "vantrel/LevelWiring.h"
#include "vantrel/game/GameField.h"
#include "vantrel/game/GameStone.h"

namespace lumen::animation {
class IAnimatable;
class Juggler;
}
namespace tween::core {
class LumenRootUpdater;
}
namespace pollek::booster {
class PollekBoosterController;
}
namespace vantrel {
class DataSources;
class FieldBuilderDO;
}  // namespace vantrel
namespace vantrel::game {
class Direction;
class LevelCounter;
class ScoreController;
}  // namespace vantrel::game
namespace vantrel::game::generators {
class RandomGenerator;
}
namespace vantrel::game::timeline {
class ActionsFactory;
class GameTimeline;
}  // namespace vantrel::game::timeline
namespace vantrel::game::unitTest::behaviorPatterns {
class BossAIHintManager;
class HintsManager;
}  // namespace vantrel::game::unitTest::behaviorPatterns
namespace vantrel::game::timeline::replay {
class ReplayPlayer;
}

namespace m3 {

// A level played without a window, wired as the game wires it
// (pollek::game::PollekLevelWiring): the title's finder, collector and
// score, the real stone generation and fall paths, the recorder started by
// the board builder. A drag of the board input
// ("dragEvent") becomes a swap, as the board's input controller does it,
// and "continueGame" runs the continue command as the level's command map
// does. The clock is driven by the caller, frame by frame.
class HeadlessGame : public vantrel::WiredLevel {
 public:
  using Before = std::function<void(vantrel::FieldBuilderDO&)>;
  using CombinationList = vantrel::game::GameField::CombinationList;

  // `before` changes the builder's input (start boosters, say) before the board is built.
  HeadlessGame(const vantrel::DataSources& level, std::int32_t number, std::int32_t seed, const Before& before = {});
  // The level under `rules` (RuleSet::Engine: as above).
  HeadlessGame(RuleSet rules, const vantrel::DataSources& level, std::int32_t number, std::int32_t seed,
               const Before& before = {});
  ~HeadlessGame() override;
  HeadlessGame(const HeadlessGame&) = delete;
  HeadlessGame& operator=(const HeadlessGame&) = delete;

  // The level read as the game plays it: addDropArrows.
  static void prepare(vantrel::DataSources& level);
  // A level that names no drop arrow would never refill: the top cell of
  // each column gets a regular one, as the level editor gives a new level.
  static void addDropArrows(vantrel::DataSources& level);

  // The display clock of headless play: one juggler for the process, made
  // current by the first game when none is. The level's timeline, the tween
  // clock and the move analysis' board copy all run on it, as in a window.
  static lumen::animation::Juggler& displayClock();
  static constexpr float DISPLAY_FRAME = 1.0f / 60.0f;

  // Plays frames until no cycle runs and nothing but replay actions waits;
  // false when `limit` frames did not get there.
  bool settle(int limit = 20000);
  // One frame as settle plays it.
  void step();
  // Display frames of `seconds`, up to `most`, in which the level's
  // timeline and the tween clock (or the timeline alone) are the clock's
  // only members and would only count: passed without the clock's walk, as
  // that many displayFrame calls would leave them. Returns how many (0 when
  // the next frame has work).
  int passIdleFrames(int most, float seconds = DISPLAY_FRAME);
  // One display frame of `seconds` on this game's juggler.
  void displayFrame(float seconds = DISPLAY_FRAME);
  // Display frames (their lengths taken in turn from `lengths`) until the
  // level has settled and no move analysis runs; false when `limit` frames
  // did not get there.
  bool settleDisplay(const std::vector<float>& lengths, int limit = 200000);
  // The move the hints manager chose in its last finished analysis; null
  // when none.
  std::shared_ptr<vantrel::game::Combination> hintMove() const;
  bool analysing() const;
  void frames(int count);
  bool busy() const;
  // The drag the player makes: the board input turns it into a swap.
  void drag(const vantrel::game::GameStonePtr& stone, const vantrel::game::Direction* direction);
  // The last drag made: where, which way, and whether the hint chose it.
  struct Drag {
    int column = -1;
    int row = -1;
    const vantrel::game::Direction* direction = nullptr;
    bool hinted = false;
  };
  const Drag& lastDrag() const { return _lastDrag; }
  // A move the seeded player picks among the possible ones; false when none.
  bool playRandomMove(vantrel::game::generators::RandomGenerator& choice);
  // The move the analysis chose, as a drag makes it; without one (no
  // analysis result, or a chain move a drag cannot make) the seeded
  // player's pick stands in. False when neither can move.
  bool playHintMove(vantrel::game::generators::RandomGenerator& choice);
  // The swap booster on two stones the seeded player picks among those a
  // move would swap (so that they match), chosen and tapped as the board
  // screen sends it; false when no move is possible.
  bool useSwapBooster(vantrel::game::generators::RandomGenerator& choice);
  CombinationList possibleMoves() const;
  // 0 while the level runs, 1 won, -1 lost.
  int status();
  int movesLeft() const;
  int movesUsed() const;
  int scores() const;
  std::uint64_t hash() const { return boardHash(*field); }
  // FNV-1a over what each place holds: kind, effect, levels and layers.
  static std::uint64_t boardHash(const vantrel::game::GameField& field);
  // Starts playing replay records back on this level (`fast` jumps over
  // the pauses between them); the caller drives the frames until the
  // player's actionStep() reaches its stepCount(), then stops it.
  std::shared_ptr<vantrel::game::timeline::replay::ReplayPlayer> startReplay(const std::vector<std::string>& records,
                                                                            bool fast);
  // The replay text recorded so far.
  static std::string replayText();
  // The rules the level plays by, and its replay text as they mark it.
  RuleSet rules() const { return _rules; }
  std::string recordedText() const { return ReplayRules::marked(replayText(), _rules); }

  // dispatcher, injector and field: the wired level's.
  std::shared_ptr<vantrel::FieldBuilderDO> input;
  vantrel::game::timeline::GameTimeline* timeline = nullptr;
  vantrel::game::timeline::ActionsFactory* factory = nullptr;
  vantrel::game::LevelCounter* counter = nullptr;
  vantrel::game::ScoreController* score = nullptr;
  // The board and the score at every cascade end, in order; room for
  // CASCADE_ROOM of them is taken once.
  static constexpr std::size_t CASCADE_ROOM = 512;
  std::vector<std::uint64_t> cascadeHashes;
  std::vector<int> cascadeScores;
  // Whether the two lists grow (on unless turned off): tests follow a game
  // by them; `m3`'s commands and the benchmarks read neither, and leave the
  // board's hash at every cascade end out.
  bool traceCascades = true;
  // The level's booster controller with the title's handlers (the wiring's).
  // In test mode ("test"), as a replayed level runs it: no
  // counts and no server; a caller may clear it and give it a sender.
  std::shared_ptr<pollek::booster::PollekBoosterController> boosters;
  // Called at every cascade end, after the two lists grew.
  std::function<void()> onCascadeEnd;

 private:
  HeadlessGame(std::unique_ptr<TitleRules> title, const vantrel::DataSources& level, std::int32_t number,
               std::int32_t seed, const Before& before);
  // Held for the title's rules; it puts the stone kinds' timings back when
  // the game goes.
  std::unique_ptr<TitleRules> _title;
  RuleSet _rules = RuleSet::Engine;
  // Counts the headless games alive in the process.
  struct LiveCount {
    LiveCount();
    ~LiveCount();
    LiveCount(const LiveCount&) = delete;
    LiveCount& operator=(const LiveCount&) = delete;
    static int _live;
  } _liveCount;
  lumen::animation::Juggler* _juggler = nullptr;
  std::shared_ptr<vantrel::game::timeline::GameTimeline> _timelineShare;
  // Whether the clock lists the level's timeline, asked again only when its
  // membership moved (every step asks).
  bool timelineOnClock();
  // One display frame's pass of the clock over exactly two members, made
  // without its walk; false (nothing done) for any other membership.
  bool passTwoMembers(float seconds);
  std::uint64_t _clockMembership = ~std::uint64_t{0};
  bool _timelineOnClock = false;
  // The member as the tween clock; null when it is something else.
  tween::core::LumenRootUpdater* tweenClock(lumen::animation::IAnimatable* member);
  // The tween clock while the clock's members are the usual two, the level's
  // timeline (of exactly its class) and the tween clock, in either order;
  // null otherwise. Asked again only when the membership moved or the
  // clock's own pass took out an emptied slot.
  tween::core::LumenRootUpdater* usualPair();
  // One settle frame on the usual two (see usualPair): what passIdleFrames
  // and step make of it, without their tests of the membership. Returns the
  // display frames passed idle (0 when one was stepped).
  int settlePair(tween::core::LumenRootUpdater* tween, int most);
  // busy() while the clock's members are the usual pair.
  bool pairBusy() const;
  std::uint64_t _pairMembership = ~std::uint64_t{0};
  std::size_t _pairSize = 0;
  tween::core::LumenRootUpdater* _pairTween = nullptr;
  bool _pairTimelineFirst = false;
  std::int8_t _exactTimeline = -1;
  const lumen::animation::IAnimatable* _tweenSlot = nullptr;
  tween::core::LumenRootUpdater* _tweenClock = nullptr;
  std::shared_ptr<vantrel::game::unitTest::behaviorPatterns::HintsManager> _hints;
  std::shared_ptr<vantrel::game::unitTest::behaviorPatterns::BossAIHintManager> _opponent;
  // An analysis has finished since the last move.
  bool _hintFresh = false;
  foundation::events::EventListener _onHint;
  std::size_t _frameIndex = 0;
  Drag _lastDrag;
  foundation::events::EventListener _onContinue;
  foundation::events::EventListener _onCascade;
};

}  // namespace m3
