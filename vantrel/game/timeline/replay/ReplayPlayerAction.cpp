/*
 * Feeds one recorded input back into the level when its frame comes. execute() reports its step,
 * splits the record at commas and picks the input method by the leading type field. Those methods
 * work through the factory: its field gives stones and cells, its dispatcher carries drag, booster
 * and click events, and its timeline takes follow-up actions. Without a factory the record does no
 * more than report its step.
 */
#include "vantrel/game/timeline/replay/ReplayPlayerAction.h"

#include "foundation/NumberText.h"
#include "vantrel/booster/BoosterController.h"
#include "foundation/events/IEventDispatcher.h"
#include "vantrel/game/GameField.h"
#include "vantrel/game/GameStone.h"
#include "vantrel/game/LevelCounter.h"
#include "vantrel/game/controllers/SwipeController.h"
#include "vantrel/game/selector/SelectType.h"
#include "vantrel/game/timeline/ActionsFactory.h"
#include "vantrel/game/timeline/GameTimeline.h"
#include "vantrel/game/timeline/ReplayRecorder.h"
#include "vantrel/game/timeline/actions/ControlCheatAction.h"
#include "vantrel/game/timeline/actions/ShiftCheatAction.h"
#include "vantrel/game/timeline/replay/PlayReplayParams.h"
#include "vantrel/game/timeline/replay/ReplayPlayer.h"
#include "vantrel/game/timeline/replay/ReplayPlayerSwipeAction.h"
#include "vantrel/game/unitTest/behaviorPatterns/HintsManager.h"
#include "vantrel/graphics/M3GameEvent.h"
#include "vantrel/graphics/events/DragEvent.h"
#include "vantrel/graphics/events/InteractiveStoneMouseEvent.h"
#include "vantrel/graphics/layers/CellsLayer.h"

namespace vantrel::game::timeline::replay {

namespace {

bool isBonusMoves(std::string_view name) { return booster::BoosterController::isBonusMoves(name); }

void dispatch(ActionsFactory* factory, foundation::events::Event& event) {
  // Without a factory or a dispatcher the event is silently dropped.
  if (factory && factory->ed) factory->ed->dispatchEvent(event);
}

}  // namespace

// The frame arrives already parsed, so getFrame() need not split the record again.
ReplayPlayerAction::ReplayPlayerAction(std::string actionStr, std::shared_ptr<PlayReplayParams> replay,
                                       foundation::Callback<void()> hideWindowCallback,
                                       foundation::Callback<void(int)> updateStepFunc, int currentStep, int frame)
    : _actionStr(std::move(actionStr)),
      _replay(std::move(replay)),
      _hideWindowCallback(std::move(hideWindowCallback)),
      _updateStepFunc(std::move(updateStepFunc)),
      _currentStep(currentStep),
      _frame(frame) {}
ReplayPlayerAction::~ReplayPlayerAction() = default;

// The result has at least one field, even for an empty record, so front() and fields[0] are valid
// for callers. Empty fields are kept: "a,,b" gives "a", "" and "b". The views point into the
// caller's text, which must outlive them.
std::vector<std::string_view> ReplayPlayerAction::fieldsOf(std::string_view record) {
  std::vector<std::string_view> fields;
  for (;;) {
    const std::size_t comma = record.find(',');
    fields.push_back(record.substr(0, comma));
    if (comma == std::string_view::npos) break;
    record.remove_prefix(comma + 1);
  }
  return fields;
}

int ReplayPlayerAction::intOf(std::string_view field) { return foundation::parseLeadingInt(field).value_or(0); }

void ReplayPlayerAction::execute() {
  // Reported before the input is played, so the player's _actionStep already names this record if
  // the input leads it to look for the next one.
  if (_updateStepFunc) _updateStepFunc(_currentStep);
  if (!factory) return;
  std::vector<std::string_view> fields = fieldsOf(_actionStr);
  const std::string_view type = fields.front();
  fields.erase(fields.begin());
  // Counts from 1 after the type. A missing field comes back empty and so reads as 0 through
  // intOf(), which lets short records pass without a bounds check in each branch.
  auto field = [&](std::size_t n) { return n <= fields.size() ? fields[n - 1] : std::string_view(); };
  if (type == ReplayRecorder::RECORD_SWAP) {
    swap(intOf(field(1)), intOf(field(2)), std::string(field(3)));
  } else if (type == ReplayRecorder::RECORD_SWIPE) {
    swipe(fields);
  } else if (type == ReplayRecorder::RECORD_BOOSTER_START) {
    boosterStart(std::string(field(1)));
  } else if (type == ReplayRecorder::RECORD_BOOSTER_ACTIVATE) {
    boosterAct(intOf(field(1)), intOf(field(2)));
  } else if (type == ReplayRecorder::RECORD_CONTROL_CHEAT) {
    controlCheat(intOf(field(1)), intOf(field(2)));
  } else if (type == ReplayRecorder::RECORD_SHIFT_CHEAT) {
    shiftCheat(intOf(field(1)), intOf(field(2)));
  } else if (type == ReplayRecorder::RECORD_REMOVE_MOVES_CHEAT) {
    removeMovesCheat();
  }
}

bool ReplayPlayerAction::isMoves() const {
  std::vector<std::string_view> fields = fieldsOf(_actionStr);
  // The code is first mapped to its booster name, because isBonusMoves() judges names. The size
  // check guards fields[1] in a record that holds only its type.
  return fields[0] == ReplayRecorder::RECORD_BOOSTER_START && fields.size() > 1 &&
         isBonusMoves(ReplayPlayer::getBoosterName(fields[1]));
}

void ReplayPlayerAction::swap(int x, int y, const std::string& direction) {
  GameField* board = factory->field;
  if (!board) return;
  const GameStonePtr& stone = board->getStone(x, y);
  const Direction* towards = ReplayPlayer::getDirectionByName(direction);
  // A record naming no stone or no direction drags nothing.
  if (!stone || !towards) return;
  const GameStonePtr& other = board->getStoneNear(x, y, towards, selector::SelectType::ACTIVE_FIELD);
  // Hint analysis stops before the drag is sent out, and only for a record that really drags.
  factory->hintsManager->stopAnalyzeCombinations();
  graphics::events::DragEvent event(stone, other, towards);
  dispatch(factory, event);
}

// Starts the drag at once and files its remaining stones and its end on the timeline. The layout
// is ok, x, y, further x and y pairs, end frame, start frame, cycles; the ok and cycles fields are
// not read. The start frame is the same second-to-last field under which the player files the
// record, so the offsets count from the moment the record runs.
void ReplayPlayerAction::swipe(const std::vector<std::string_view>& fields) {
  controllers::SwipeController* swipes = factory->swipeController;
  GameField* board = factory->field;
  const std::size_t n = fields.size();
  // ok, the swipe stone, the start and end frames and the cycles at least.
  if (n < 6) return;
  const GameStonePtr& swipeStone = board->getStone(intOf(fields[1]), intOf(fields[2]));
  if (!swipeStone) return;
  swipes->startSwipe(swipeStone.get());
  // Fields count from 1 after the type: f(n-2) is the end frame, f(n-1) the start frame.
  const double frames = static_cast<double>(intOf(fields[n - 3])) - static_cast<double>(intOf(fields[n - 2]));
  const float duration = static_cast<float>(frames / 100.0);
  GameTimeline& timeline = *factory->timeline;
  // The length check above keeps the divisor at 3 or more. With two further stones n is 10; frames
  // 500 to 570 give a duration of 0.7 seconds and a spread of 0.1.
  const float spread = duration / static_cast<float>(n - 3);
  // k is the 1-based position of a stone's x, so fields[k - 1] is x and fields[k] is y. For n =
  // 10, k takes 4 and 6, which places the stones at 0.3 and 0.5 seconds. The bound k < n - 2 keeps
  // the two frame fields from being read as a stone.
  for (std::size_t k = 4; k < n - 2; k += 2) {
    const GameStonePtr& stone = board->getStone(intOf(fields[k - 1]), intOf(fields[k]));
    timeline.addAction(std::make_shared<ReplayPlayerSwipeAction>(stone), spread * static_cast<float>(k - 1));
  }
  // The last stone's offset is at most (n - 4) * spread, so with a positive duration the lift
  // falls after all of them.
  timeline.addAction(std::make_shared<ReplayPlayerEndSwipeAction>(), duration);
}

// Bonus-moves boosters are applied here step by step; other names are only announced with a
// BoosterEvent. The moves are added before the events go out, so their listeners read the raised
// count.
void ReplayPlayerAction::boosterStart(const std::string& code) {
  const std::string name = ReplayPlayer::getBoosterName(code);
  if (isBonusMoves(name)) {
    if (_hideWindowCallback) _hideWindowCallback();
    // The amount comes from the replay's parameters, as the record carries only the code:
    // bonusAskedMoves has its own count, other bonus names take bonusMoves. Without parameters the
    // counter stays as it is, but the recorder and the events still follow.
    if (_replay)
      factory->counter->addCounterValue(LevelCounter::HAS_MOVES,
                                        name == "bonusAskedMoves" ? _replay->bonusAskedMoves : _replay->bonusMoves);
    // The moves panel shows the new count once the board screen exists.
    ReplayRecorder::getInstance()->boosterStart(name);
    graphics::M3GameEvent more("continueGame");
    dispatch(factory, more);
    graphics::M3GameEvent applied(graphics::M3GameEvent::APPLY_BOOSTER, foundation::Value(name));
    dispatch(factory, applied);
    return;
  }
  graphics::events::BoosterEvent event(graphics::events::BoosterEvent::BOOSTER, name);
  dispatch(factory, event);
}

void ReplayPlayerAction::boosterAct(int x, int y) {
  GameCell* cell = factory->field->getCell(x, y);
  // A board without its cell views taps the cell's centre.
  const foundation::geom::Point point =
      factory->cellsLayer ? factory->cellsLayer->getPoint(x, y)
                          : foundation::geom::Point(static_cast<float>(x * 64 + 32), static_cast<float>(y * 64 + 32));
  graphics::events::InteractiveStoneMouseEvent event(graphics::events::InteractiveStoneMouseEvent::RAW_CLICK_EVENT,
                                                     point, cell);
  dispatch(factory, event);
}

// Files the cheat on the timeline with no delay instead of changing the stone here. A position
// without a stone files nothing.
void ReplayPlayerAction::controlCheat(int x, int y) {
  if (const GameStonePtr& stone = factory->field->getStone(x, y))
    factory->timeline->addAction(std::make_shared<actions::ControlCheatAction>(stone), 0);
}

// Takes the same path as controlCheat(), with the shift action.
void ReplayPlayerAction::shiftCheat(int x, int y) {
  if (const GameStonePtr& stone = factory->field->getStone(x, y))
    factory->timeline->addAction(std::make_shared<actions::ShiftCheatAction>(stone), 0);
}

void ReplayPlayerAction::removeMovesCheat() {
  ReplayRecorder::getInstance()->removeMoves();
  // Sets the count one below HAS_MOVES, whatever it was before: with HAS_MOVES at 25 it becomes
  // 24. HAS_MOVES itself is not changed. The event follows the change so that its listeners see
  // the new value.
  factory->counter->setCounterValue(LevelCounter::MOVE_COUNT, factory->counter->getValue(LevelCounter::HAS_MOVES) - 1);
  graphics::M3GameEvent event("updateMovesCount");
  dispatch(factory, event);
}

}  // namespace vantrel::game::timeline::replay
