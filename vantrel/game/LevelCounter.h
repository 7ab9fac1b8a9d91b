#pragma once
#include <cstdint>
#include <cstring>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "foundation/Object.h"

namespace vantrel::game {

// The tally sheet of one level: named 32-bit counters written and read by
// the board, the exploder, the mechanics, the score and the goal checkers.
// An absent key reads 0; writes are ignored while disabled; no events.
// Final: every destroyed stone asks it whether it counts and for its map
// (twice or more), and the other counters' readers as often: direct calls.
class LevelCounter final : public foundation::Object {
 public:
  // The counters in the order their keys were first written, so that a walk
  // over them never depends on the key text (the moving objects' keys end in
  // a random number).
  class Data {
   public:
    using Entry = std::pair<std::string, std::int32_t>;
    using iterator = std::vector<Entry>::iterator;
    using const_iterator = std::vector<Entry>::const_iterator;

    // Room for the counters a level writes, so that a move's new key seldom
    // grows the lists (a spare map keeps its room).
    Data() : _keys(nextKeys()) { reserveRoom(); }
    // Copies the counters only; the spare storage stays with its owner, and
    // the copy makes its own index when looked up enough.
    Data(const Data& source) : _entries(source._entries), _keyIds(source._keyIds), _keys(nextKeys()) {}
    Data& operator=(const Data& source) {
      if (this != &source) {
        _entries = source._entries;
        _keyIds = source._keyIds;
        _index.clear();
        _indexed = false;
        _scans = 0;
        _keys = nextKeys();
      }
      return *this;
    }
    Data(Data&&) = default;
    Data& operator=(Data&&) = default;

    iterator begin() { return _entries.begin(); }
    iterator end() { return _entries.end(); }
    const_iterator begin() const { return _entries.begin(); }
    const_iterator end() const { return _entries.end(); }
    std::size_t size() const { return _entries.size(); }
    bool empty() const { return _entries.empty(); }
    iterator find(std::string_view key) { return _entries.begin() + static_cast<std::ptrdiff_t>(lookup(key)); }
    // Throws std::out_of_range for a key never written.
    std::int32_t at(std::string_view key) const;
    std::size_t count(std::string_view key) const { return lookup(key) == _entries.size() ? 0 : 1; }
    const_iterator find(std::string_view key) const {
      return _entries.begin() + static_cast<std::ptrdiff_t>(lookup(key));
    }
    // A key already present keeps its value, as with a map.
    std::pair<iterator, bool> emplace(std::string_view key, std::int32_t value);
    void clear();
    // Becomes a copy of `source`, in its order, reusing its own storage.
    void assign(const Data& source);
    // Numbers the map's sequence of keys: a map showing a number seen before
    // holds the keys it held then at the same places (or, moved from, none).
    std::uint64_t keys() const { return _keys; }
    // The entry's key as the one text of that key in the process: equal
    // keys, in any map, give the same address, which outlives every map.
    const std::string* keyId(std::size_t at) const { return _keyIds[at]; }
    // Empties the map as new, keeping its storage and key strings for the
    // next one (a spare map of a counter gone).
    void renew();

   private:
    // A key's text for a new entry, in a spare string when there is one.
    static std::string takeKey(std::string_view key);
    // The entry's key becomes `key`, in a spare string when its own is too short.
    static void setKey(std::string& into, std::string_view key);
    // A key string no entry holds any more, for any map's next key.
    static void giveKey(std::string&& key) noexcept;
    static constexpr std::size_t ROOM = 64;
    void reserveRoom();

    // The one text of a key in the process, never freed: two maps holding
    // the same key hold the same address, so copies compare keys by it.
    static const std::string* intern(std::string_view key);
    // A number no key sequence held before; a map takes a new one whenever
    // its keys change (added, dropped or replaced), not when values do.
    static std::uint64_t nextKeys() { return ++_lastKeys; }
    inline static std::uint64_t _lastKeys = 0;

    // Entry keys are written only here: callers change values alone.
    std::vector<Entry> _entries;
    // Each entry's interned key, in step with _entries.
    std::vector<const std::string*> _keyIds;
    // Every entry's place by its key's hash once made (_indexed), else
    // empty: most copies (a move's start, a trial's result) are read a few
    // times and dropped, and a walk over the entries serves those reads.
    // Open addressing in one array (0 free, else the place plus one): a
    // build, or a rebuild after keys were dropped, refills it in place, where
    // a tree made a node and often a key string for every entry each time.
    mutable std::vector<std::uint32_t> _index;
    mutable bool _indexed = false;
    mutable std::uint8_t _scans = 0;
    static constexpr std::uint8_t SCANS = 8;
    // The entry holding the key by a walk over the entries, or size().
    std::size_t scan(std::string_view key) const;
    void makeIndex() const;
    // Enters the entry at `at` in the index, which has a free slot.
    void indexEntry(std::size_t at) const;
    // The entry holding the key by the index, or size().
    std::size_t indexed(std::string_view key) const;
    std::uint64_t _keys;

    // Look-ups: where a key was last found, by the key's length and three of
    // its characters (a full hash costs more than the walk it saves). Slots
    // come from the text alone, so which keys share one, and so when the
    // index is first built, never hangs on where a build put its constants.
    // A hint is only trusted when the entry it names holds that key (keys are
    // unique), so nothing that reorders or drops entries, nor a sharing key,
    // can leave it wrong.
    static constexpr std::size_t HINTS = 64;
    static std::size_t hintSlot(std::string_view key) {
      if (key.empty()) return 0;
      const std::size_t n = key.size();
      const auto at = [&](std::size_t i) { return static_cast<std::size_t>(static_cast<unsigned char>(key[i])); };
      return (n * 5 + at(0) * 3 + at(n / 2) * 11 + at(n - 1) * 7 + at(n > 1 ? n - 2 : 0) * 13) % HINTS;
    }
    // Whether the n bytes at a and b are alike: the keys are short, and two
    // overlapping loads from each end compare them without a call.
    static bool sameText(const char* a, const char* b, std::size_t n) {
      const auto word = [](const char* at) {
        std::uint64_t w;
        std::memcpy(&w, at, sizeof w);
        return w;
      };
      const auto half = [](const char* at) {
        std::uint32_t w;
        std::memcpy(&w, at, sizeof w);
        return w;
      };
      if (n >= 8) {
        if (n > 32) return std::memcmp(a, b, n) == 0;
        std::uint64_t differ = (word(a) ^ word(b)) | (word(a + n - 8) ^ word(b + n - 8));
        if (n > 16) differ |= (word(a + 8) ^ word(b + 8)) | (word(a + n - 16) ^ word(b + n - 16));
        return differ == 0;
      }
      if (n >= 4) return ((half(a) ^ half(b)) | (half(a + n - 4) ^ half(b + n - 4))) == 0;
      for (std::size_t i = 0; i < n; ++i)
        if (a[i] != b[i]) return false;
      return true;
    }
    // The entry's position, or size() for a key never written. The last
    // place of a key with its hint slot answers inline.
    std::size_t lookup(std::string_view key) const {
      const std::size_t hint = _hints[hintSlot(key)];
      if (hint < _entries.size()) {
        const std::string& text = _entries[hint].first;
        if (text.size() == key.size() && sameText(text.data(), key.data(), key.size())) return hint;
      }
      return lookupMissed(key);
    }
    std::size_t lookupMissed(std::string_view key) const;
    mutable std::size_t _hints[HINTS] = {};
    // Keys read but never written (the goal checks ask for many): found
    // absent while the map held the key sequence numbered `keys`.
    // The key's text in place: every board brings its moving objects' keys
    // anew, and a copied string would take memory for each.
    struct Absent {
      static constexpr std::size_t TEXT = 46;
      char text[TEXT];
      std::uint8_t size = 0;
      std::uint64_t keys = 0;
      bool holds(std::string_view key) const { return key.size() == size && sameText(text, key.data(), size); }
    };
    static constexpr std::size_t ABSENT = 16;
    mutable Absent _absent[ABSENT];
  };
  using DataPtr = std::shared_ptr<Data>;

  static constexpr const char* ICE_CELL = "ice";
  static constexpr const char* PUDDLE_CELL = "puddle";
  static constexpr const char* POSTER = "poster";
  static constexpr const char* SCORES = "scores";
  static constexpr const char* MOVE_COUNT = "move_count";
  static constexpr const char* AI_MOVE_COUNT = "ai_move_count";
  static constexpr const char* BOSS_SPAWN_COUNT = "boss_spawn_count";
  static constexpr const char* RUNE_COUNT_ON_FIELD = "rune_count_on_field";
  static constexpr const char* HAS_MOVES = "has_moves";
  static constexpr const char* MOVES_MADE = "moves_made";
  static constexpr const char* STONE_COUNT = "stone_count";
  static constexpr const char* MARK = "mark";
  static constexpr const char* BOSS_AI_COUNT = "boss_ai_count";
  static constexpr const char* INK_ELEMENT = "ink_element";
  static constexpr const char* MOTION_IN_PORTAL = "motion_in_portal";
  // Prefixes: a mechanic's key is appended.
  static constexpr const char* PLATFORM_PERIOD = "platform_period";
  static constexpr const char* PLATFORM_MOVED = "platform_moved";
  static constexpr const char* PLATFORM_MOVED_BACK = "platform_moved_back";
  static constexpr const char* CONVEYOR_PERIOD = "conveyor_period";
  static constexpr const char* SWAPBLOCK_PERIOD = "swapblock_period";
  static constexpr const char* SWAPBLOCK_MOVED = "swapblock_moved";
  static constexpr const char* SWAPBLOCK_MOVED_BACK = "swapblock_moved_back";
  static constexpr const char* FLOWER_DECREMENT = "flower_decrement";
  static constexpr const char* COLUMN_DESTROY = "column_destroy";
  // The value of mode for levels with a moves limit (not a key).
  static constexpr const char* MODE_MOVES = "modeMoves";
  static constexpr const char* RUNE_ESCAPE_MOVE = "runeEscapeMove";
  static constexpr const char* BUY_BOOSTER_PRICE = "buyBoosterPrice_";
  static constexpr const char* VERSION = "version";
  static constexpr int LAST_5MOVES = 5;
  static constexpr const char* STONE_COLLECT_MOVE = "stoneCollectMove_";
  static constexpr const char* BUY_BOOSTER_COUNT = "buyBoosterCount_";

  LevelCounter();
  // A map no one else holds goes to the thread's spares for the next counter.
  virtual ~LevelCounter();
  LevelCounter(const LevelCounter&) = default;
  LevelCounter& operator=(const LevelCounter&) = default;
  LevelCounter(LevelCounter&&) = default;
  LevelCounter& operator=(LevelCounter&&) = default;

  // A counter's id: drawn when the counter is made, written out as text only
  // when first read (most copies are never asked for it).
  class Id {
   public:
    Id();
    Id& operator=(std::string text) {
      _text = std::move(text);
      _written = true;
      return *this;
    }
    const std::string& str() const {
      if (!_written) write();
      return _text;
    }
    operator const std::string&() const { return str(); }
    friend bool operator==(const Id& a, const Id& b) { return a.str() == b.str(); }
    friend bool operator!=(const Id& a, const Id& b) { return a.str() != b.str(); }

   private:
    void write() const;
    double _fraction;
    mutable std::string _text;
    mutable bool _written = false;
  };

  Id uniqueID;

  virtual const std::optional<std::string>& mode() const;
  virtual void mode(std::optional<std::string> value);
  virtual bool enabled() const { return _enabled; }
  virtual void enabled(bool value);
  virtual bool noAvailableMoves() const;
  virtual void noAvailableMoves(bool value);
  virtual const DataPtr& data() const { return _data; }
  // A new empty map; a map taken earlier through data keeps its values.
  virtual void clear();
  virtual void addCounterValue(std::string_view key, std::int32_t value);
  virtual void decrementCounterValue(std::string_view key, std::int32_t value);
  // Inline: the goal checks read their counters by name many times a move.
  virtual std::int32_t getValue(std::string_view key) const {
    const Data& data = *_data;
    const auto it = data.find(key);
    return it == data.end() ? 0 : it->second;
  }
  virtual std::string toString() const;
  // A new, enabled counter without mode holding every key and value.
  virtual std::shared_ptr<LevelCounter> copy() const;
  // The keys of this counter whose value differs from other's, with this
  // value minus the other's.
  virtual std::shared_ptr<LevelCounter> difference(const LevelCounter& other) const;
  // What difference holds, in the same order, written over the first
  // entries of `into` (their strings keep their storage; entries past the
  // returned count are left over from earlier calls). Makes no counter.
  // With `ids`, its first entries get the keys' interned texts (keyId).
  std::size_t differenceInto(const LevelCounter& other, std::vector<Data::Entry>& into,
                             std::vector<const std::string*>* ids = nullptr) const;
  // fastCopy: share source's map itself. Otherwise empty this map in place
  // and write source's keys through setCounterValue.
  virtual void applyCopy(const LevelCounter& source, bool fastCopy);

  void setCounterValue(std::string_view key, std::int32_t value);

 private:
  // Adds delta (wrapping) to the key's value, 0 when absent.
  void adjust(std::string_view key, std::int32_t delta);
  // A new empty map, a spare one when the thread has it.
  static DataPtr madeData();
  static void spareData(DataPtr& data);

  DataPtr _data;
  std::optional<std::string> _mode;
  bool _noAvailableMoves = false;
  bool _enabled = true;
};

}  // namespace vantrel::game
