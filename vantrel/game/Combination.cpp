#include "vantrel/game/Combination.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <type_traits>
#include <unordered_map>

#include "foundation/memory/InternedText.h"
#include "vantrel/game/Direction.h"
#include "vantrel/game/ExplosionEffect.h"
#include "vantrel/game/GameStone.h"
#include "vantrel/game/KeptRoom.h"
#include "vantrel/game/StoneEffect.h"
#include "vantrel/game/StoneType.h"

namespace vantrel::game {

namespace {

// Every stone of a 9x9 board.
constexpr std::size_t WHOLE_BOARD = 81;

// The lists of destroyed combinations, for those made after them: a
// combination made new for a bonus or a play-out then copies its stones
// into kept room. Long ones apart, so that a long list is not handed out
// where any would do.
struct ShortListTag;
struct LongListTag;
using ShortLists = foundation::memory::SpareVectors<GameStone*, ShortListTag>;
using LongLists = foundation::memory::SpareVectors<GameStone*, LongListTag>;
// Room for a 9x9 board's stones twice and more: a board-wide pair's row
// and column lists each name about the whole board (some stones twice, and
// the one a bonus puts in front), and their join holds both.
constexpr std::size_t LONG_ROOM = 192;

// The spares' own stores grow as destroyed combinations give their lists
// back, past the count a set-up fills: a store that doubles in a move takes
// a block. Once per thread each gets room for as many as it ever keeps, by
// holding that many small lists for a moment on top of those waiting.
template <class Spares>
void roomForEverySpare() {
  thread_local bool done = false;
  if (done) return;
  done = true;
  const std::size_t waiting = Spares::spares();
  keptRoom::topUpLists<Spares>(Spares::MAX_SPARES, 1);
  while (Spares::spares() > waiting) (void)Spares::take();
}

// A spare always holds what its kind is taken for: a list with less room is
// let go rather than handed to a take that it would fail.
void giveList(Combination::StoneList& list) noexcept {
  if (list.capacity() >= LONG_ROOM)
    LongLists::give(list);
  else if (list.capacity() == Combination::LIST_ROOM)
    ShortLists::give(list);
}

template <class M, class V>
void setEntry(M& map, GameStone* stone, V value) {
  map.present = true;
  for (auto& entry : map.map) {
    if (entry.first == stone) {
      entry.second = std::move(value);
      return;
    }
  }
  if (map.map.capacity() == 0) [[unlikely]] {
    map.map = std::remove_cvref_t<decltype(map)>::Spares::take();
    // Room for a colour's stones at once rather than a block per doubling.
    if (map.map.capacity() < 16) map.map.reserve(16);
  } else if (map.map.size() == map.map.capacity() && map.map.capacity() < WHOLE_BOARD) [[unlikely]] {
    // Past a colour's room it is a board-wide effect: one step to a whole
    // board's stones, which the spare then keeps, not a block per doubling.
    map.map.reserve(WHOLE_BOARD);
  }
  map.map.emplace_back(stone, std::move(value));
}

template <class M>
auto findEntry(const M& map, const GameStone* stone) -> decltype(&map.map.front().second) {
  if (!map.present) return nullptr;
  for (const auto& entry : map.map) {
    if (entry.first == stone) return &entry.second;
  }
  return nullptr;
}

void removeFirst(Combination::StoneList* list, const GameStone* stone) {
  if (list == nullptr) return;
  auto it = std::find(list->begin(), list->end(), stone);
  if (it != list->end()) list->erase(it);
}

std::string stoneText(const GameStone& stone) {
  std::string text(stone.stoneType()->name());
  text += "|";
  text += stone.effect()->name();
  text += "(";
  text += std::to_string(stone.posX());
  text += ",";
  text += std::to_string(stone.posY());
  text += ")";
  if (stone.duplicate) text += ",duplicate";
  if (stone.isDestroyed()) text += ",DESTROYED";
  if (stone.isDelayedExplosion()) text += ",DELAYED";
  return text;
}

// As setEntry gives a map at its first entry.
constexpr std::size_t MAP_ROOM = 16;
}  // namespace

void Combination::keepSpareLists(std::size_t count) {
  roomForEverySpare<ShortLists>();
  roomForEverySpare<LongLists>();
  keptRoom::topUpLists<ShortLists>(count, LIST_ROOM);
  keptRoom::topUpLists<LongLists>(count / 8, LONG_ROOM);
  keptRoom::topUpLists<KeptMap<std::shared_ptr<GameStone>>::Spares>(count / 8, MAP_ROOM);
  keptRoom::topUpLists<KeptMap<const ExplosionEffect*>::Spares>(count / 8, MAP_ROOM);
  // A bonus's start effects name its whole target (a colour, a board) at
  // once: those maps wait with a whole board's room, not growing to it in a
  // move. Every waiting one, as a map made when none waited comes back short.
  using StartEffectMaps = KeptMap<const StartEffect*>::Spares;
  keptRoom::giveListsRoom<StartEffectMaps>(std::max(count / 8, StartEffectMaps::spares()), WHOLE_BOARD);
}

Combination::Combination(GameStone* stone, const Direction* direction, const StoneList* horizontal,
                         const StoneList* vertical, const ExplosionEffect* effect,
                         std::optional<std::string> soundToPlay, const StoneList* diagonal,
                         std::optional<bool> fromBooster) {
  reset(stone, direction, horizontal, vertical, effect, std::move(soundToPlay), diagonal, fromBooster);
  // The match finders trade lists with their combinations: an absent one
  // gets a spare's room too, so that the list it hands back later has room
  // (a present one took a spare as it was copied). So does the axis lists'
  // join, which the combination makes once it is reused for a two-line match.
  const auto roomy = [](StoneList& list) {
    if (list.capacity() == 0) list = ShortLists::take();
  };
  roomy(_horizontal);
  roomy(_vertical);
  roomy(_diagonal);
  roomy(_ownStones);
}

Combination::~Combination() {
  giveList(_horizontal);
  giveList(_vertical);
  giveList(_diagonal);
  giveList(_ownStones);
}

namespace {
// A spare list when the list has none, else room for one more than asked:
// the bonus collector puts the central stone in front of a line's stones.
// A list with too little room trades it for a spare's that is enough, as
// a kept combination meets a larger match than it held before.
[[gnu::noinline, gnu::cold]] void growFor(Combination::StoneList& list, std::size_t size, std::size_t room) {
  // A spare must hold one more than the size: a short one of LIST_ROOM stones is too small for that many.
  Combination::StoneList spare = size >= Combination::LIST_ROOM ? LongLists::take() : ShortLists::take();
  if (spare.capacity() > size) {
    spare.assign(list.begin(), list.end());
    list.swap(spare);
  }
  giveList(spare);
  if (list.capacity() <= size) list.reserve(std::max(size + 1, size < Combination::LIST_ROOM ? room : LONG_ROOM));
}
}  // namespace

void Combination::giveListRoom(StoneList& list) { growFor(list, list.size(), LIST_ROOM); }

// Inline into reset, as a combination is reset for every match made.
inline __attribute__((always_inline)) void Combination::assignList(StoneList& target, bool& present,
                                                              const StoneList* source) {
  present = source != nullptr;
  if (source == nullptr) {
    target.clear();
  } else if (source != &target) {
    if (target.capacity() < source->size()) [[unlikely]]
      growFor(target, source->size(), LIST_ROOM);
    target.assign(source->begin(), source->end());
  }
}

void Combination::joinLists() {
  // A few stones each: element by element beats three block copies. A
  // combination is reused for matches of every shape: room for the usual
  // ones at once, so that a larger match met later needs no new block.
  const std::size_t count = _horizontal.size() + _vertical.size() + _diagonal.size();
  if (_ownStones.capacity() < count) growFor(_ownStones, count, LIST_ROOM);
  for (GameStone* s : _horizontal) _ownStones.push_back(s);
  for (GameStone* s : _vertical) _ownStones.push_back(s);
  for (GameStone* s : _diagonal) _ownStones.push_back(s);
  _stones = &_ownStones;
}

void Combination::reset(GameStone* stone, const Direction* direction, const StoneList* horizontal,
                        const StoneList* vertical, const ExplosionEffect* effect,
                        std::optional<std::string> soundToPlay, const StoneList* diagonal,
                        std::optional<bool> fromBooster) {
  assignList(_horizontal, _hasHorizontal, horizontal);
  assignList(_vertical, _hasVertical, vertical);
  assignList(_diagonal, _hasDiagonal, diagonal);
  resetRest(stone, direction, effect, fromBooster.value_or(false));
  if (soundToPlay || _soundToPlay) _soundToPlay = std::move(soundToPlay);
}

namespace {
// Made before the first move: a pair first met in a move then takes no memory.
const std::array<std::optional<std::string>, std::size(Combination::PAIR_NAMES)> PAIR_SUB_TYPES = [] {
  std::array<std::optional<std::string>, std::size(Combination::PAIR_NAMES)> names;
  for (std::size_t i = 0; i < names.size(); ++i) names[i].emplace(Combination::PAIR_NAMES[i]);
  return names;
}();
}  // namespace

const std::optional<std::string>& Combination::internedSubType(std::string_view text) {
  for (const auto& name : PAIR_SUB_TYPES)
    if (*name == text) return name;
  // Any other name keyed by its interned text; never destroyed, as
  // combinations of static lifetime may still point here.
  static auto* const names = new std::unordered_map<const std::string*, std::optional<std::string>>();
  const std::string& name = foundation::memory::internedText(text);
  auto it = names->find(&name);
  if (it == names->end()) it = names->emplace(&name, name).first;
  return it->second;
}

void Combination::resetExtras() {
  _bonusStone = nullptr;
  _isSuper = false;
  _subType = &NO_SUB_TYPE;
  _mergeStone = nullptr;
  _userMarch = false;
  _swipe = false;
  _spawnedStones.reset();
  _effectStones.reset();
  _startEffectStones.reset();
  _extras = false;
}

void Combination::setBonus(GameStone* stone, const StoneEffect* bonus) {
  _bonusStone = stone;
  _extras = true;
  if (stone == nullptr) return;
  stone->effect(bonus);
  removeFirst(_stones, stone);
}

void Combination::addSpawnedStones(GameStone* stone, std::shared_ptr<GameStone> spawn) {
  _extras = true;
  setEntry(_spawnedStones, stone, std::move(spawn));
}

std::shared_ptr<GameStone> Combination::getSpawnStone(const GameStone* stone) const {
  const auto* spawn = findEntry(_spawnedStones, stone);
  return spawn ? *spawn : nullptr;
}

void Combination::addEffectStones(GameStone* stone, const ExplosionEffect* effect) {
  _extras = true;
  setEntry(_effectStones, stone, effect);
}

const ExplosionEffect* Combination::getEffectStone(const GameStone* stone) const {
  if (!_effectStones.present) return ExplosionEffect::NONE;
  const auto* effect = findEntry(_effectStones, stone);
  return effect ? *effect : nullptr;
}

void Combination::addStartEffectStones(GameStone* stone, const StartEffect* effect) {
  _extras = true;
  setEntry(_startEffectStones, stone, effect);
}

const StartEffect* Combination::getStartEffectStone(const GameStone* stone) const {
  const auto* effect = findEntry(_startEffectStones, stone);
  return effect ? *effect : nullptr;
}

void Combination::stones(const StoneList* value) {
  if (value == nullptr) {
    _stones = nullptr;
  } else if (value == &_horizontal || value == &_vertical || value == &_diagonal || value == &_ownStones) {
    _stones = const_cast<StoneList*>(value);
  } else {
    _ownStones.assign(value->begin(), value->end());
    _stones = &_ownStones;
  }
}

void Combination::exclude(const GameStone* stone) { removeFirst(_stones, stone); }

const Combination::StoneList* Combination::lists(const StoneList* one, const StoneList* two, StoneList& scratch) {
  if (one && two) {
    scratch.clear();
    scratch.reserve(one->size() + two->size());
    scratch.insert(scratch.end(), one->begin(), one->end());
    scratch.insert(scratch.end(), two->begin(), two->end());
    return &scratch;
  }
  return one ? one : two;
}

bool Combination::sameAs(const Combination& o) const {
  auto whichList = [](const Combination& c) {
    return c._stones == nullptr              ? 0
           : c._stones == &c._horizontal     ? 1
           : c._stones == &c._vertical       ? 2
           : c._stones == &c._diagonal       ? 3
           : c._stones == &c._ownStones      ? 4
                                             : 5;
  };
  return _stone == o._stone && _bonusStone == o._bonusStone && _direction == o._direction &&
         _verticalSize == o._verticalSize && _horizontalSize == o._horizontalSize && whichList(*this) == whichList(o) &&
         (_stones == nullptr || *_stones == *o._stones) && _ownStones == o._ownStones && _isSuper == o._isSuper &&
         _effect == o._effect && _soundToPlay == o._soundToPlay && _diagonalSize == o._diagonalSize &&
         _fromBooster == o._fromBooster && *_subType == *o._subType && _mergeStone == o._mergeStone &&
         _userMarch == o._userMarch && _horizontal == o._horizontal && _vertical == o._vertical &&
         _diagonal == o._diagonal && _hasHorizontal == o._hasHorizontal && _hasVertical == o._hasVertical &&
         _hasDiagonal == o._hasDiagonal && _swipe == o._swipe && _spawnedStones == o._spawnedStones &&
         _effectStones == o._effectStones && _startEffectStones == o._startEffectStones &&
         stoneExplosionDelays == o.stoneExplosionDelays && cellColor == o.cellColor &&
         explosionDelay == o.explosionDelay && checkerType == o.checkerType && data == o.data &&
         otherStone == o.otherStone && startEffect == o.startEffect && effectTemp == o.effectTemp &&
         barrierExploderFlag == o.barrierExploderFlag && priority == o.priority;
}

std::string Combination::debugInfoString() const {
  std::string text = "[combination] stone: ";
  text += _stone ? stoneText(*_stone) : "null";
  text += ", priority=" + std::to_string(priority);
  // A combination from a booster may have no direction; say so rather than fail.
  text += ", direction=" + (_direction ? std::string(_direction->name()) : std::string("null"));
  if (_isSuper) text += ", super=true";
  if (*_subType) text += ", subtype=" + **_subType;
  if (_stones) {
    text += ", \tstones{n=" + std::to_string(_stones->size()) + "} = [";
    for (std::size_t i = 0; i < _stones->size(); ++i) {
      text += std::to_string(i) + ":" + ((*_stones)[i] ? stoneText(*(*_stones)[i]) : "null") + ", ";
    }
    text += "]";
  }
  return text;
}

}  // namespace vantrel::game
