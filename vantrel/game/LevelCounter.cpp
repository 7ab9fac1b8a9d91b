#include "vantrel/game/LevelCounter.h"

#include "inject/reflection/ClassBuilder.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <iterator>
#include <random>
#include <stdexcept>
#include <unordered_set>
#include <utility>

#include "foundation/NumberText.h"
#include "foundation/memory/InternedText.h"
#include "foundation/memory/Recycler.h"
#include "foundation/memory/ThreadKept.h"
#include "vantrel/game/CellColor.h"
#include "vantrel/game/Combination.h"
#include "vantrel/game/StoneEffect.h"
#include "vantrel/game/StoneType.h"
#include "vantrel/game/requirements/RequirementTypes.h"

namespace vantrel::game {

// One per level, mapped in the level's injector and injected into its components.
INJECT_EXTERNAL_CLASS(LevelCounter, "com.tramlo.vantrel.game.LevelCounter", nullptr, nullptr).ctor<>();

namespace {
// Counters wrap like the 32-bit ints they are.
std::int32_t wrapAdd(std::int32_t a, std::int32_t b) {
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) + static_cast<std::uint32_t>(b));
}
std::int32_t wrapSub(std::int32_t a, std::int32_t b) {
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) - static_cast<std::uint32_t>(b));
}

// The ids come from a source of their own: every counter copy (the move
// analysis makes them per candidate) would otherwise move the process-wide
// source, whose later draws pick the hint and the opponent's move.
double nextIdFraction() {
  static std::mt19937_64 engine(0x5DEECE66Dull);
  return static_cast<double>(engine() >> 11) / 9007199254740992.0;
}
}  // namespace

const std::string* LevelCounter::Data::intern(std::string_view key) {
  return &foundation::memory::internedText(key);
}

std::size_t LevelCounter::Data::scan(std::string_view key) const {
  for (std::size_t i = 0; i < _entries.size(); ++i) {
    const std::string& text = _entries[i].first;
    if (text.size() == key.size() && (key.empty() || std::memcmp(text.data(), key.data(), key.size()) == 0))
      return i;
  }
  return _entries.size();
}

namespace {
std::size_t keyHash(std::string_view key) { return std::hash<std::string_view>{}(key); }
}  // namespace

void LevelCounter::Data::makeIndex() const {
  // At most half full: probes stay short. The array keeps its storage.
  std::size_t slots = 32;
  while (slots < _entries.size() * 2) slots *= 2;
  _index.assign(slots, 0);
  for (std::size_t i = 0; i < _entries.size(); ++i) indexEntry(i);
  _indexed = true;
}

void LevelCounter::Data::indexEntry(std::size_t at) const {
  const std::size_t mask = _index.size() - 1;
  std::size_t slot = keyHash(_entries[at].first) & mask;
  while (_index[slot] != 0) slot = (slot + 1) & mask;
  _index[slot] = static_cast<std::uint32_t>(at + 1);
}

std::size_t LevelCounter::Data::indexed(std::string_view key) const {
  const std::size_t mask = _index.size() - 1;
  for (std::size_t slot = keyHash(key) & mask; _index[slot] != 0; slot = (slot + 1) & mask) {
    const std::size_t at = _index[slot] - 1;
    if (_entries[at].first == key) return at;
  }
  return _entries.size();
}

std::size_t LevelCounter::Data::lookupMissed(std::string_view key) const {
  const std::size_t slot = hintSlot(key);
  std::size_t& hint = _hints[slot];
  Absent& absent = _absent[slot % ABSENT];
  if (absent.keys == _keys && absent.holds(key)) {
#ifdef M3_COUNTER_CHECK
    if (scan(key) != _entries.size()) {
      std::fprintf(stderr, "LevelCounter: a key taken as absent is held\n");
      std::abort();
    }
#endif
    return _entries.size();
  }
  std::size_t at;
  if (!_indexed && _scans < SCANS) {
    ++_scans;
    at = scan(key);
  } else {
    if (!_indexed) makeIndex();
    at = indexed(key);
#ifdef M3_COUNTER_CHECK
    if (at != scan(key) || _index.size() < _entries.size() * 2) {
      std::fprintf(stderr, "LevelCounter: the index differs from the entries\n");
      std::abort();
    }
#endif
  }
  if (at == _entries.size()) {
    // A key too long for the place is not remembered: the next read walks again.
    if (key.size() <= Absent::TEXT) {
      if (!key.empty()) std::memcpy(absent.text, key.data(), key.size());
      absent.size = static_cast<std::uint8_t>(key.size());
      absent.keys = _keys;
    }
    return at;
  }
  hint = at;
  return hint;
}

namespace {
// The room of a key string made on the heap: the longest keys boards use.
constexpr std::size_t KEY_ROOM = 47;
// Key strings on the heap that no map holds. They are kept for the thread, not
// per map: every board makes its counters anew and meets keys of its own (the
// board copy takes the level's before every trial move), and a map's own
// leftovers seldom match what it meets next. Filled once, when the first
// counter is made, with room for any key.
struct SpareKeys {
  static constexpr std::size_t MAX = 4096;
  static constexpr std::size_t FILLED = 256;
  std::vector<std::string> list;
  SpareKeys() {
    list.reserve(MAX);
    list.resize(FILLED);
    for (std::string& key : list) key.reserve(KEY_ROOM);
  }
};
struct SpareKeysTag;
}  // namespace

namespace {
// The keys the game writes, interned before the first map: a key first met
// in the process would otherwise make its one text in the middle of a move
// (on any board: the first bonus pair of its kind, the first stone of a
// kind). Keys made of a mechanic's id are interned by the mechanic itself.
void internKnownKeys() {
  for (const StoneType* type : StoneType::values()) foundation::memory::internedText(type->name());
  for (int id = 1; id <= StoneEffect::COUNT; ++id)
    if (const StoneEffect* effect = StoneEffect::byId(id)) foundation::memory::internedText(effect->name());
  for (std::string_view name : requirements::RequirementTypes::ALL) foundation::memory::internedText(name);
  static constexpr std::string_view OTHERS[] = {
      LevelCounter::ICE_CELL, LevelCounter::PUDDLE_CELL, LevelCounter::POSTER, LevelCounter::SCORES,
      LevelCounter::MOVE_COUNT, LevelCounter::AI_MOVE_COUNT, LevelCounter::BOSS_SPAWN_COUNT,
      LevelCounter::RUNE_COUNT_ON_FIELD, LevelCounter::HAS_MOVES, LevelCounter::MOVES_MADE,
      LevelCounter::STONE_COUNT, LevelCounter::MARK, LevelCounter::BOSS_AI_COUNT, LevelCounter::INK_ELEMENT,
      LevelCounter::MOTION_IN_PORTAL, LevelCounter::FLOWER_DECREMENT, LevelCounter::COLUMN_DESTROY,
      // The mechanics' own counts, and what the spreading ones destroyed.
      "ghosts_level_count", "random_type", "water_destroy", "destroySand_destroy", "ink_element_destroy",
      "destroyNet_destroy", "destroyAmber_destroy"};
  for (std::string_view name : OTHERS) foundation::memory::internedText(name);
  // Counted when a pair goes off.
  for (std::string_view name : Combination::PAIR_NAMES) foundation::memory::internedText(name);
  foundation::memory::internedText(CellColor::LIGHT->nameColor());
  foundation::memory::internedText(CellColor::DARKNESS->nameColor());
}
}  // namespace

namespace {
// The index of a level's usual counters, at most half full.
constexpr std::size_t INDEX_ROOM = 64;
}  // namespace

void LevelCounter::Data::reserveRoom() {
  _entries.reserve(ROOM);
  _keyIds.reserve(ROOM);
  // The index a level's usual counters take (at most half full), made in a
  // move once looked up enough; more keys grow it.
  _index.reserve(INDEX_ROOM);
  [[maybe_unused]] static const bool known = (internKnownKeys(), true);
  // The thread's spare keys are made with the first map, at a level's set-up.
  foundation::memory::threadKept<SpareKeys, SpareKeysTag>();
}

std::string LevelCounter::Data::takeKey(std::string_view key) {
  // A short key sits in the string itself.
  if (key.size() <= std::string().capacity()) return std::string(key);
  SpareKeys* spare = foundation::memory::threadKept<SpareKeys, SpareKeysTag>();
  std::vector<std::string>* spares = spare ? &spare->list : nullptr;
  if (spares == nullptr || spares->empty()) {
    // A key on the heap gets room for any later one, so that it serves
    // every key as a spare (the moving objects' keys differ per board).
    std::string text;
    text.reserve(std::max(key.size(), KEY_ROOM));
    text.assign(key);
    return text;
  }
  // A spare too short for the key would only be made anew: one with room
  // comes to the back first.
  if (spares->back().capacity() < key.size()) {
    auto fits = std::find_if(spares->begin(), spares->end(),
                             [&](const std::string& s) { return s.capacity() >= key.size(); });
    if (fits != spares->end()) std::swap(*fits, spares->back());
  }
  std::string text = std::move(spares->back());
  spares->pop_back();
  if (text.capacity() < key.size()) text.reserve(std::max(key.size(), KEY_ROOM));
  text.assign(key);
  return text;
}

void LevelCounter::Data::setKey(std::string& into, std::string_view key) {
  if (into.capacity() >= key.size()) {
    into.assign(key);
    return;
  }
  std::string text = takeKey(key);
  std::swap(into, text);
  giveKey(std::move(text));
}

void LevelCounter::Data::giveKey(std::string&& key) noexcept {
  // Short keys sit in the entry itself: only heap strings are worth keeping.
  if (key.capacity() <= std::string().capacity()) return;
  SpareKeys* spare = foundation::memory::threadKept<SpareKeys, SpareKeysTag>();
  if (spare == nullptr || spare->list.size() >= SpareKeys::MAX) return;
  spare->list.push_back(std::move(key));
}

std::pair<LevelCounter::Data::iterator, bool> LevelCounter::Data::emplace(std::string_view key, std::int32_t value) {
  if (const std::size_t at = lookup(key); at < _entries.size())
    return {_entries.begin() + static_cast<std::ptrdiff_t>(at), false};
  _entries.emplace_back(takeKey(key), value);
  _keyIds.push_back(intern(key));
  _keys = nextKeys();
  // Else made from the entries when needed.
  if (_indexed) {
    if (_entries.size() * 2 > _index.size())
      makeIndex();
    else
      indexEntry(_entries.size() - 1);
  }
  return {_entries.end() - 1, true};
}

std::int32_t LevelCounter::Data::at(std::string_view key) const {
  const std::size_t at = lookup(key);
  if (at == _entries.size()) throw std::out_of_range("LevelCounter: no counter " + std::string(key));
  return _entries[at].second;
}

void LevelCounter::Data::assign(const Data& source) {
  if (this == &source) return;
  // Usually this map already begins with the source's keys, in its order
  // (the copy took them last time and added its own after): only values
  // change, and the index stays but for the keys dropped from the end.
  const std::size_t count = source._entries.size();
  // Keys compare by their interned text.
  const std::size_t common = std::min(count, _entries.size());
  std::size_t same = 0;
  while (same < common && _keyIds[same] == source._keyIds[same]) ++same;
#ifdef M3_COUNTER_CHECK
  for (std::size_t i = 0; i < common; ++i)
    if ((i < same) != (_entries[i].first == source._entries[i].first) && i <= same) {
      std::fprintf(stderr, "LevelCounter: an interned key differs from its text\n");
      std::abort();
    }
#endif
  if (same == count) {
    for (std::size_t i = 0; i < count; ++i) _entries[i].second = source._entries[i].second;
    if (_entries.size() == count) return;
    _keys = nextKeys();
    while (_entries.size() > count) {
      giveKey(std::move(_entries.back().first));
      _entries.pop_back();
      _keyIds.pop_back();
    }
    // Open addressing drops no single slot: the index is refilled.
    if (_indexed) makeIndex();
    return;
  }
  _keys = nextKeys();
  _keyIds = source._keyIds;
  // Keys dropped from the end keep their strings for later entries.
  while (_entries.size() > source._entries.size()) {
    giveKey(std::move(_entries.back().first));
    _entries.pop_back();
  }
  // The first keys both maps share keep their text: only values change.
  for (std::size_t i = 0; i < same; ++i) _entries[i].second = source._entries[i].second;
  for (std::size_t i = same; i < _entries.size(); ++i) {
    setKey(_entries[i].first, source._entries[i].first);
    _entries[i].second = source._entries[i].second;
  }
  for (std::size_t i = _entries.size(); i < source._entries.size(); ++i)
    _entries.emplace_back(takeKey(source._entries[i].first), source._entries[i].second);
  if (_indexed) makeIndex();
}

void LevelCounter::Data::clear() {
  _entries.clear();
  _keyIds.clear();
  _index.clear();
  _indexed = false;
  _keys = nextKeys();
}

LevelCounter::Id::Id() : _fraction(nextIdFraction()) {}

void LevelCounter::Id::write() const {
  _text = foundation::numberToString(_fraction);
  _written = true;
}

void LevelCounter::Data::renew() {
  for (auto& entry : _entries) giveKey(std::move(entry.first));
  _entries.clear();
  _keyIds.clear();
  _index.clear();
  _indexed = false;
  _scans = 0;
  _keys = nextKeys();
  std::fill(std::begin(_hints), std::end(_hints), std::size_t{0});
  // No map holds the keys sequence 0.
  for (Absent& absent : _absent) absent.keys = 0;
}

namespace {
// Each board makes its counters (the level's, its copy's, the trial results')
// anew; their maps, with their room and key strings, go on to the next ones.
constexpr std::size_t SPARE_DATA = 64;
struct SpareData {
  std::vector<LevelCounter::DataPtr> list;
  SpareData() { list.reserve(SPARE_DATA); }
};
std::vector<LevelCounter::DataPtr>* spareDataList() {
  SpareData* spare = foundation::memory::threadKept<SpareData>();
  return spare ? &spare->list : nullptr;
}
}  // namespace

LevelCounter::DataPtr LevelCounter::madeData() {
  std::vector<DataPtr>* spares = spareDataList();
  if (spares == nullptr || spares->empty()) return std::make_shared<Data>();
  DataPtr data = std::move(spares->back());
  spares->pop_back();
  data->renew();
  return data;
}

void LevelCounter::spareData(DataPtr& data) {
  if (!data || data.use_count() != 1) return;
  std::vector<DataPtr>* spares = spareDataList();
  if (spares == nullptr || spares->size() >= SPARE_DATA) return;
  spares->push_back(std::move(data));
}

LevelCounter::LevelCounter() : _data(madeData()) {}
LevelCounter::~LevelCounter() { spareData(_data); }

const std::optional<std::string>& LevelCounter::mode() const { return _mode; }
void LevelCounter::mode(std::optional<std::string> value) { _mode = std::move(value); }
void LevelCounter::enabled(bool value) { _enabled = value; }
bool LevelCounter::noAvailableMoves() const { return _noAvailableMoves; }
void LevelCounter::noAvailableMoves(bool value) { _noAvailableMoves = value; }

void LevelCounter::clear() {
  DataPtr old = std::move(_data);
  _data = madeData();
  spareData(old);
}

void LevelCounter::setCounterValue(std::string_view key, std::int32_t value) {
  if (!_enabled) return;
  auto it = _data->find(key);
  if (it != _data->end()) {
    it->second = value;
  } else {
    _data->emplace(key, value);
  }
}

// The explosions count through here several times per stone: one look-up
// of the key, not a read and then a write.
void LevelCounter::adjust(std::string_view key, std::int32_t delta) {
  if (!_enabled) return;
  auto it = _data->find(key);
  if (it != _data->end()) {
    it->second = wrapAdd(it->second, delta);
  } else {
    // The map copies the text into a key of its own (a spare one if kept).
    _data->emplace(key, delta);
  }
}

void LevelCounter::addCounterValue(std::string_view key, std::int32_t value) { adjust(key, value); }

void LevelCounter::decrementCounterValue(std::string_view key, std::int32_t value) {
  adjust(key, wrapSub(0, value));
}

std::string LevelCounter::toString() const {
  std::string out = "DestroyCounter:\n";
  for (const auto& [key, value] : *_data) {
    out += key;
    out += ": ";
    out += std::to_string(value);
    out += '\n';
  }
  return out;
}

std::shared_ptr<LevelCounter> LevelCounter::copy() const {
  // The trials copy the counter at every cascade end: the copy's memory is
  // recycled and its map (a spare one, renewed) takes the entries into its
  // own room and kept key strings.
  auto result = foundation::memory::makeRecycled<LevelCounter>();
  result->_data->assign(*_data);
#ifdef M3_COUNTER_COPY_CHECK
  // The reused map kept its last counter's key strings: against the source
  // entry by entry, texts, values and interned keys (read without a look-up,
  // which would change the copy's hints and index; M3_COUNTER_CHECK checks
  // those answers as they are given).
  const Data& made = *result->_data;
  bool same = made.size() == _data->size() && made.keys() != _data->keys();
  for (std::size_t i = 0; same && i < made.size(); ++i)
    same = *(made.begin() + static_cast<std::ptrdiff_t>(i)) == *(_data->begin() + static_cast<std::ptrdiff_t>(i)) &&
           made.keyId(i) == _data->keyId(i);
  if (!same) {
    std::fprintf(stderr, "LevelCounter: a copy differs from its counter\n");
    std::abort();
  }
#endif
  return result;
}

std::shared_ptr<LevelCounter> LevelCounter::difference(const LevelCounter& other) const {
  auto result = std::make_shared<LevelCounter>();
  for (const auto& [key, value] : *_data) {
    std::int32_t theirs = other.getValue(key);
    if (value != theirs) result->_data->emplace(key, wrapSub(value, theirs));
  }
  return result;
}

std::size_t LevelCounter::differenceInto(const LevelCounter& other, std::vector<Data::Entry>& into,
                                        std::vector<const std::string*>* ids) const {
  std::size_t count = 0;
  // Most often other is a copy of this counter taken a little earlier: its
  // entries stand at the same places, told by the keys' interned texts, and
  // no key needs looking up or comparing.
  const Data& mine = *_data;
  const Data& others = *other._data;
  const std::size_t shared = std::min(mine.size(), others.size());
  for (std::size_t i = 0; i < mine.size(); ++i) {
    const auto& [key, value] = *(mine.begin() + static_cast<std::ptrdiff_t>(i));
    const bool same = i < shared && mine.keyId(i) == others.keyId(i);
#ifdef M3_COUNTER_CHECK
    if (i < shared && same != (key == (others.begin() + static_cast<std::ptrdiff_t>(i))->first)) {
      std::fprintf(stderr, "LevelCounter: an interned key differs from its text\n");
      std::abort();
    }
#endif
    const std::int32_t theirs =
        same ? (others.begin() + static_cast<std::ptrdiff_t>(i))->second : other.getValue(key);
    if (value == theirs) continue;
    if (count == into.size()) into.emplace_back();
    Data::Entry& entry = into[count];
    entry.first.assign(key);
    entry.second = wrapSub(value, theirs);
    if (ids) {
      if (count == ids->size()) ids->emplace_back();
      (*ids)[count] = mine.keyId(i);
    }
    ++count;
  }
  return count;
}

void LevelCounter::applyCopy(const LevelCounter& source, bool fastCopy) {
  if (fastCopy) {
    _data = source._data;
    return;
  }
  if (_enabled) {
    // In place: the board copy takes the level's counters before every
    // trial move, and rebuilding them would allocate each time.
    if (source._data != _data) _data->assign(*source._data);
    return;
  }
  // Read the source before emptying: it may share this very map.
  const Data entries = *source._data;
  _data->clear();
  for (const auto& [key, value] : entries) setCounterValue(key, value);
}

}  // namespace vantrel::game
