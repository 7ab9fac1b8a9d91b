/*
 * Builds one growing text in `_recordBuf` and hands all of it on after the header and after each
 * record. `initialize` clears the text and sets the timeline that later stamps come from, so it
 * has to run before the input methods. An input opens a record with its type code, adds its own
 * comma-led fields and closes with the frame and the cycle count. Closing is what saves, so the
 * text goes out with whole records.
 */
#include "vantrel/game/timeline/ReplayRecorder.h"

#include "foundation/Cc.h"
#include "foundation/Value.h"
#include "vantrel/analytics/SessionManager.h"
#include "vantrel/domain/M3Repository.h"
#include "vantrel/domain/SingletonManager.h"
#include "vantrel/game/Direction.h"
#include "vantrel/game/GameStone.h"
#include "vantrel/game/timeline/GameTimeline.h"

namespace vantrel::game::timeline {

namespace {
// A record is some twenty characters a move.
constexpr std::size_t RECORD_ROOM = 8192;
}  // namespace

std::shared_ptr<ReplayRecorder> ReplayRecorder::_instance;

ReplayRecorder* ReplayRecorder::getInstance() {
  if (!_instance) {
    // The constructor is private, out of `make_shared`'s reach, hence the plain `new`.
    _instance = std::shared_ptr<ReplayRecorder>(new ReplayRecorder());
    domain::SingletonManager::getInstance()->addSingleton(_instance);
  }
  return _instance.get();
}

ReplayRecorder::ReplayRecorder() = default;
ReplayRecorder::~ReplayRecorder() = default;

void ReplayRecorder::destroy() {
  // The singleton manager still holds the old recorder, so callers that
  // kept its pointer do not dangle until the manager itself goes.
  std::shared_ptr<ReplayRecorder> keep;
  // Only the current recorder empties the slot: a late destroy on an older one leaves its
  // successor in place. The local takes over the reference, so if it is the last one, this object
  // dies at the return, after its final member access.
  if (_instance.get() == this) keep = std::move(_instance);
}

void ReplayRecorder::logIfHaveReplay() {
  if (!_recordBuf.empty()) Cc::log("Replay: " + _recordBuf);
}

void ReplayRecorder::save() { analytics::SessionManager::sendReplayForSessionEnd(_recordBuf); }

void ReplayRecorder::initialize(std::int32_t level, std::int32_t abGroup, std::int32_t seed, std::int32_t loseStreak,
                                std::int32_t levelVersion, bool reload, std::int32_t indexByBoosters,
                                GameTimeline* timeline) {
  _initialized = true;
  _level = level;
  _abGroup = abGroup;
  _seed = seed;
  _loseStreak = loseStreak;
  _levelVersion = levelVersion;
  _reload = reload;
  _indexByBoosters = indexByBoosters;
  _timeline = timeline;

  _recordBuf.clear();
  // A long game's record, so that a move's record seldom grows the text
  // (the text keeps its room from one game to the next).
  if (_recordBuf.capacity() < RECORD_ROOM) _recordBuf.reserve(RECORD_ROOM);
  // The header has no leading semicolon, unlike the records. Level 12, group 0, seed 77, streak 1,
  // version 3, no boosters, no reload and index 2 give `12,0,77,1,3,0,0,0,0,2`.
  add(level).add(",").add(abGroup).add(",").add(seed).add(",").add(loseStreak).add(",").add(levelVersion);
  const foundation::Value& boosters = domain::M3Repository::getInstance()->selectedStartBoosters;
  // The flags carry no names, so a reader knows them by place and this order is part of the
  // format. A value that is no map, or lacks the name, writes 0.
  for (const char* name : {"makeSuper", "makeIceCream", "explodeSquare"}) {
    const bool chosen = boosters.isMap() && boosters.has(name) && boosters[name].toBool();
    add(",").add(chosen ? 1 : 0);
  }
  add(",").add(reload ? 1 : 0).add(",").add(indexByBoosters);
  save();
}

void ReplayRecorder::swap(int x, int y, const Direction* direction, bool ok) {
  openRecord(RECORD_SWAP);
  // An accepted swap at 3,4 to the left, on frame 120 after 2 cycles, becomes `;1,3,4,3,1,120,2`.
  add(",").add(x).add(",").add(y).add(",").add(getDirectionString(direction)).add(",").add(ok ? 1 : 0);
  closeRecord();
}

// Writes nothing: the frame waits here until `swipe` closes its record with it.
void ReplayRecorder::startSwipe() { _startSwipeFrame = currentFrame(); }

void ReplayRecorder::swipe(bool ok, const GameStone& swipeStone, const StoneList& chain) {
  openRecord(RECORD_SWIPE);
  add(",").add(ok ? 1 : 0);
  addPosition(swipeStone);
  // The chain has no length field and a null stone leaves no gap, so its end is found by counting
  // back the three closing numbers. Swipe stone 2,5 with chain 2,5 and 3,5, started on frame 90
  // and ended on 100 after 4 cycles, gives `;2,1,2,5,2,5,3,5,100,90,4`.
  for (const std::shared_ptr<GameStone>& stone : chain) {
    if (stone) addPosition(*stone);
  }
  closeRecord(true);
}

void ReplayRecorder::boosterStart(const std::string& boosterName) {
  openRecord(RECORD_BOOSTER_START);
  add(",").add(getBoosterString(boosterName));
  closeRecord();
}

void ReplayRecorder::boosterActivate(const GameStone& stone) {
  openRecord(RECORD_BOOSTER_ACTIVATE);
  addPosition(stone);
  closeRecord();
}

void ReplayRecorder::controlCheat(const GameStone& stone) {
  openRecord(RECORD_CONTROL_CHEAT);
  addPosition(stone);
  closeRecord();
}

void ReplayRecorder::shiftCheat(const GameStone& stone) {
  openRecord(RECORD_SHIFT_CHEAT);
  addPosition(stone);
  closeRecord();
}

void ReplayRecorder::removeMoves() {
  openRecord(RECORD_REMOVE_MOVES_CHEAT);
  closeRecord();
}

std::string ReplayRecorder::record() const { return _recordBuf; }

ReplayRecorder& ReplayRecorder::add(std::int64_t value) {
  _recordBuf += std::to_string(value);
  return *this;
}

ReplayRecorder& ReplayRecorder::add(std::string_view value) {
  _recordBuf += value;
  return *this;
}

std::string ReplayRecorder::getDirectionString(const Direction* direction) const {
  // The empty text still sits between its commas, so the later fields keep their places.
  if (!direction) return std::string();
  const std::string_view name = direction->name();
  if (name == "BOTTOM") return DIRECTION_BOTTOM;
  if (name == "LEFT") return DIRECTION_LEFT;
  if (name == "RIGHT") return DIRECTION_RIGHT;
  if (name == "TOP") return DIRECTION_TOP;
  return std::string(name);
}

std::string ReplayRecorder::getBoosterString(const std::string& boosterName) const {
  if (boosterName == "bonusAskedMoves") return BOOSTER_ASKED_MOVES;
  if (boosterName == "bonusMoves") return BOOSTER_BONUSMOVES;
  if (boosterName == "bonus_moves_wand") return BONUS_MOVES_WAND;
  if (boosterName == "lollipop") return BOOSTER_LOLLIPOP;
  if (boosterName == "move") return BOOSTER_SWAP;
  if (boosterName == "paw") return BOOSTER_PAW;
  if (boosterName == "wand") return BOOSTER_WAND;
  return boosterName;
}

void ReplayRecorder::openRecord(const char* type) { add(";").add(type); }

void ReplayRecorder::addPosition(const GameStone& stone) { add(",").add(stone.posX()).add(",").add(stone.posY()); }

void ReplayRecorder::closeRecord(bool withSwipeStart) {
  add(",").add(currentFrame());
  if (withSwipeStart) add(",").add(_startSwipeFrame);
  add(",").add(cycleEndedCount());
  save();
}

// Stamps are 0 without a timeline. The pointer is not owned, so the timeline has to outlive the
// last record made with it.
std::int64_t ReplayRecorder::currentFrame() const { return _timeline ? _timeline->currentFrame() : 0; }

std::int64_t ReplayRecorder::cycleEndedCount() const { return _timeline ? _timeline->cycleEndedCount() : 0; }

}  // namespace vantrel::game::timeline
