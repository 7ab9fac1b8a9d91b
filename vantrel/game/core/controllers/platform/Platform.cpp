#include "vantrel/game/core/controllers/platform/Platform.h"

#include <algorithm>

#include "foundation/NumberText.h"
#include "foundation/memory/SpareVectors.h"
#include "foundation/misc/GlobalRandom.h"
#include "vantrel/game/GameCell.h"
#include "vantrel/game/data/Position.h"
#include "vantrel/game/stonesComponents/PlatformData.h"

namespace vantrel::game::core::controllers::platform {

namespace {
struct StepsTag;
// A platform's planned steps, a list of lists: made per board with it.
using SpareSteps = foundation::memory::SpareVectors<Platform::PositionList, StepsTag>;
// Room for the steps of a run and for the cells of a big union, taken once:
// the kept lists go from platform to platform, whose unions differ.
constexpr std::size_t STEPS_ROOM = 16;
constexpr std::size_t POSITIONS_ROOM = 32;
}  // namespace

Platform::Platform(GameCell* cell, std::shared_ptr<stonesComponents::PlatformData> data)
    : _data(std::move(data)), _cell(cell), _moveCandidates(SpareSteps::take()) {
  if (_moveCandidates.capacity() < STEPS_ROOM) _moveCandidates.reserve(STEPS_ROOM);
  // The key only names level counters; it is not part of play.
  _key = std::to_string(_data ? _data->id : 0) + "_" +
         foundation::numberToString(vantrel::misc::GlobalRandom::fraction());
  if (_cell) _path.push_back(std::make_shared<data::Position>(_cell->posX(), _cell->posY()));
  if (_data)
    for (const auto& position : _data->path) _path.push_back(position);
  addUnion(cell);
}

// The lists go on to the next board's platforms with their room.
Platform::~Platform() {
  Platform::reset();
  keepList(std::move(_previousPositions));
  SpareSteps::give(_moveCandidates);
}

void Platform::addUnion(GameCell* cell) { _union.push_back(cell); }

void Platform::reset() {
  collision = 0;
  for (PositionList& step : _moveCandidates) keepList(std::move(step));
  _moveCandidates.clear();
  _previousPositions.clear();
}

void Platform::incrementCurrentIndex() { _currentIndex += static_cast<int>(_moveCandidates.size()); }

void Platform::addMoveCandidates(PositionList positions) { _moveCandidates.push_back(std::move(positions)); }

void Platform::setPreviousPositions(PositionList positions) {
  keepList(std::move(_previousPositions));
  _previousPositions = std::move(positions);
}

Platform::PositionList Platform::spareList() {
  PositionList list = foundation::memory::SpareVectors<PositionList::value_type, Platform>::take();
  if (list.capacity() < POSITIONS_ROOM) list.reserve(POSITIONS_ROOM);
  return list;
}

void Platform::keepSpareLists(std::size_t count, std::size_t room) {
  using Spares = foundation::memory::SpareVectors<PositionList::value_type, Platform>;
  room = std::max(room, POSITIONS_ROOM);
  std::vector<PositionList> made;
  made.reserve(count);
  for (std::size_t i = 0; i < count; ++i) {
    made.push_back(Spares::take());
    if (made.back().capacity() < room) made.back().reserve(room);
  }
  for (PositionList& list : made) Spares::give(list);
}

void Platform::keepList(PositionList list) {
  foundation::memory::SpareVectors<PositionList::value_type, Platform>::give(list);
}

}  // namespace vantrel::game::core::controllers::platform
