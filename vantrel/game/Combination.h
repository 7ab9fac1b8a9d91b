#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "foundation/Object.h"
#include "foundation/Value.h"
#include "foundation/memory/SpareVectors.h"
#include "vantrel/game/ExplosionEffect.h"

namespace vantrel::game {

class CellColor;
class Direction;
class GameStone;
class StartEffect;
class StoneEffect;

// One match or bonus activation: the central stone, its equal neighbours on
// each axis (and one diagonal for squares) and what its explosion needs.
// Stones are board stones held as raw pointers: a combination lives within
// the move that found it, while the cells own the stones. Spawned stones
// are new and owned here until the explosion takes them.
// Match finding makes many of these per move; reset() reuses one without
// giving up the capacity of its lists. Final, so that the many calls of
// its getters go direct.
class Combination final : public foundation::Object {
 public:
  using StoneList = std::vector<GameStone*>;

  // Insertion-ordered; small enough that a walk beats hashing.
  template <class V>
  using StoneMap = std::vector<std::pair<GameStone*, V>>;

  // The room an axis list gets when it must grow. The match finders'
  // scratch lists trade buffers with the combinations they fill and keep
  // this much, so that a short buffer does not go round between them.
  static constexpr std::size_t LIST_ROOM = 32;
  // Gives a list of fewer than LIST_ROOM stones that room, its stones kept:
  // a waiting spare's when there is one, as a scratch list left with the
  // short buffer of a combination made while none waited.
  static void giveListRoom(StoneList& list);

  // An absent list is nullptr; present lists are copied.
  Combination(GameStone* stone, const Direction* direction, const StoneList* horizontal, const StoneList* vertical,
              const ExplosionEffect* effect = nullptr, std::optional<std::string> soundToPlay = std::nullopt,
              const StoneList* diagonal = nullptr, std::optional<bool> fromBooster = std::nullopt);
  ~Combination() override;
  // The stone list may point into the object itself.
  Combination(const Combination&) = delete;
  Combination& operator=(const Combination&) = delete;

  // Back to a new combination of these arguments.
  void reset(GameStone* stone, const Direction* direction, const StoneList* horizontal, const StoneList* vertical,
             const ExplosionEffect* effect = nullptr, std::optional<std::string> soundToPlay = std::nullopt,
             const StoneList* diagonal = nullptr, std::optional<bool> fromBooster = std::nullopt);
  // reset with no effect, sound or booster, taking the given lists' contents
  // by a swap instead of copying them: the lists are left holding whatever
  // this combination's own lists held. Inline: the match finders make most
  // of their combinations this way. Lists given should have LIST_ROOM, or
  // their short buffers go round.
  inline void resetTaking(GameStone* stone, const Direction* direction, StoneList* horizontal, StoneList* vertical,
                   StoneList* diagonal = nullptr);

  virtual void setBonus(GameStone* stone, const StoneEffect* bonus);
  virtual void addSpawnedStones(GameStone* stone, std::shared_ptr<GameStone> spawn);
  virtual std::shared_ptr<GameStone> getSpawnStone(const GameStone* stone) const;
  virtual void addEffectStones(GameStone* stone, const ExplosionEffect* effect);
  // NONE while no per-stone effect was ever set; null for a stone without one.
  virtual const ExplosionEffect* getEffectStone(const GameStone* stone) const;
  virtual void addStartEffectStones(GameStone* stone, const StartEffect* effect);
  virtual const StartEffect* getStartEffectStone(const GameStone* stone) const;
  virtual void setEffect(const ExplosionEffect* effect) { _effect = effect; }
  virtual const Direction* direction() const { return _direction; }
  virtual int horizontalSize() const { return _horizontalSize; }
  virtual int verticalSize() const { return _verticalSize; }
  virtual GameStone* bonusStone() const { return _bonusStone; }
  virtual int diagonalSize() const { return _diagonalSize; }
  virtual bool fromBooster() const { return _fromBooster; }
  virtual void mergeStone(GameStone* value) {
    _mergeStone = value;
    _extras = true;
  }
  // Null makes the list absent; one of this combination's own axis lists is
  // taken as that list itself, anything else is copied.
  virtual void stones(const StoneList* value);
  virtual bool swipe() const { return _swipe; }
  virtual void swipe(bool value) {
    _swipe = value;
    _extras = true;
  }
  virtual const StoneList* horizontal() const { return _hasHorizontal ? &_horizontal : nullptr; }
  virtual const StoneList* vertical() const { return _hasVertical ? &_vertical : nullptr; }
  virtual const StoneList* diagonal() const { return _hasDiagonal ? &_diagonal : nullptr; }

  // Removes the first occurrence; nothing when it is not there.
  void exclude(const GameStone* stone);
  // Every stone but the central one; null when absent. With a single axis
  // list this is that list, so changes show in both.
  StoneList* stones() { return _stones; }
  const StoneList* stones() const { return _stones; }
  GameStone* stone() const { return _stone; }
  bool isSuper() const { return _isSuper; }
  void isSuper(bool value) {
    _isSuper = value;
    _extras = true;
  }
  const ExplosionEffect* effect() const { return _effect; }
  const std::optional<std::string>& soundToPlay() const { return _soundToPlay; }
  // The kind of bonus pair, as the process's one copy of its name: some
  // names are longer than a string holds in place, and a pair of bonuses
  // names its combination each time.
  const std::optional<std::string>& subType() const { return *_subType; }
  void subType(std::string_view value) {
    _subType = &internedSubType(value);
    _extras = true;
  }
  void subType(const char* value) { subType(std::string_view(value)); }
  void subType(const std::string& value) { subType(std::string_view(value)); }
  void subType(const std::optional<std::string>& value) {
    if (value) {
      subType(std::string_view(*value));
    } else {
      _subType = &NO_SUB_TYPE;
      _extras = true;
    }
  }
  // The bonus pairs' subtypes.
  static constexpr std::string_view PAIR_NAMES[] = {
      "lineLine",  "lineSquare",   "lineBomb",      "lineSuper",        "lineDiagonal",  "bombSquare",
      "bombBomb",  "bombSuper",    "bombDiagonal",  "squareSquare",     "squareSuper",   "squareDiagonal",
      "superSuper", "superDiagonal", "diagonalDiagonal", "iceCreamSuper"};
  GameStone* mergeStone() const { return _mergeStone; }
  bool userMarch() const { return _userMarch; }
  void userMarch(bool value) {
    _userMarch = value;
    _extras = true;
  }

  // Null until the first entry.
  const StoneMap<std::shared_ptr<GameStone>>* spawnedStones() const { return opt(_spawnedStones); }
  const StoneMap<const ExplosionEffect*>* effectStones() const { return opt(_effectStones); }
  const StoneMap<const StartEffect*>* startEffectStones() const { return opt(_startEffectStones); }
  // Declared for per-stone delays; nothing fills it.
  StoneMap<float> stoneExplosionDelays;

  static int lengthOf(const StoneList* list) { return list ? static_cast<int>(list->size()) : 0; }
  // Both present: their concatenation, written into `scratch`; else the
  // present one itself; else null.
  static const StoneList* lists(const StoneList* one, const StoneList* two, StoneList& scratch);

  // Spare lists until `count` short ones (LIST_ROOM), an eighth as many
  // long ones (a whole board's stones) and per-stone maps for an eighth
  // wait: a board's set-up makes room for its busiest cascade, whose
  // combinations take them as they are first made or first grow.
  static void keepSpareLists(std::size_t count);
  // One line for logs.
  std::string debugInfoString() const;
  // Every field equal (the stones as the list each comes from): a reused
  // combination checked against one made new.
  bool sameAs(const Combination& other) const;

  const CellColor* cellColor = nullptr;
  float explosionDelay = 0;
  std::int32_t checkerType = 0;
  foundation::Value data;
  GameStone* otherStone = nullptr;
  const StartEffect* startEffect = nullptr;
  const StoneEffect* effectTemp = nullptr;
  // Barrier groups A, B, C, D as bits 1, 2, 4, 8.
  std::int32_t barrierExploderFlag = 15;
  std::int32_t priority = 0;

 private:
  // Absent until its first entry. Few combinations ever get one: the room
  // goes back to the thread's spares on reset and the next first entry
  // takes it from there.
  template <class V>
  struct KeptMap {
    using Spares = foundation::memory::SpareVectors<std::pair<GameStone*, V>, KeptMap>;
    StoneMap<V> map;
    bool present = false;
    void reset() {
      if (map.capacity() != 0) Spares::give(map);
      present = false;
    }
    bool operator==(const KeptMap& other) const {
      return present == other.present && (!present || map == other.map);
    }
  };
  template <class V>
  static const StoneMap<V>* opt(const KeptMap<V>& m) {
    return m.present ? &m.map : nullptr;
  }
  static void assignList(StoneList& target, bool& present, const StoneList* source);
  static inline void takeList(StoneList& target, bool& present, StoneList* source);
  // What reset does once the axis lists are in place, but the sound.
  inline void resetRest(GameStone* stone, const Direction* direction, const ExplosionEffect* effect, bool fromBooster);
  // _ownStones made the axis lists' concatenation, as the stones.
  void joinLists();
  // The fields _extras covers back to their defaults.
  void resetExtras();

  GameStone* _stone = nullptr;
  GameStone* _bonusStone = nullptr;
  const Direction* _direction = nullptr;
  int _verticalSize = 0;
  int _horizontalSize = 0;
  StoneList* _stones = nullptr;
  StoneList _ownStones;
  bool _isSuper = false;
  const ExplosionEffect* _effect = nullptr;
  std::optional<std::string> _soundToPlay;
  int _diagonalSize = 0;
  bool _fromBooster = false;
  static inline const std::optional<std::string> NO_SUB_TYPE;
  static const std::optional<std::string>& internedSubType(std::string_view text);
  const std::optional<std::string>* _subType = &NO_SUB_TYPE;
  GameStone* _mergeStone = nullptr;
  bool _userMarch = false;
  StoneList _horizontal;
  StoneList _vertical;
  StoneList _diagonal;
  bool _hasHorizontal = false;
  bool _hasVertical = false;
  bool _hasDiagonal = false;
  bool _swipe = false;
  KeptMap<std::shared_ptr<GameStone>> _spawnedStones;
  KeptMap<const ExplosionEffect*> _effectStones;
  KeptMap<const StartEffect*> _startEffectStones;
  // Some field only a setter changes (bonus stone, super, subtype, merge
  // stone, user march, swipe, the per-stone maps) may differ from its
  // default: most combinations are reused without any of them set.
  bool _extras = false;
};

using CombinationPtr = std::shared_ptr<Combination>;

inline void Combination::takeList(StoneList& target, bool& present, StoneList* source) {
  present = source != nullptr;
  if (source == nullptr) {
    target.clear();
  } else if (source != &target) {
    target.swap(*source);
  }
}

inline __attribute__((always_inline)) void Combination::resetRest(GameStone* stone, const Direction* direction,
                                                                 const ExplosionEffect* effect, bool fromBooster) {
  _stone = stone;
  _direction = direction;
  // An absent list is empty.
  _horizontalSize = static_cast<int>(_horizontal.size());
  _verticalSize = static_cast<int>(_vertical.size());
  _diagonalSize = static_cast<int>(_diagonal.size());
  _effect = effect ? effect : ExplosionEffect::NONE;
  _fromBooster = fromBooster;

  _ownStones.clear();
  if (int(_hasHorizontal) + int(_hasVertical) + int(_hasDiagonal) > 1)
    joinLists();
  else
    _stones = _hasHorizontal ? &_horizontal : _hasVertical ? &_vertical : _hasDiagonal ? &_diagonal : nullptr;

  if (_extras) [[unlikely]]
    resetExtras();
  stoneExplosionDelays.clear();
  cellColor = nullptr;
  explosionDelay = 0;
  checkerType = 0;
  if (!data.isNone()) [[unlikely]]
    data = foundation::Value();
  otherStone = nullptr;
  startEffect = nullptr;
  effectTemp = nullptr;
  barrierExploderFlag = 15;
  priority = 0;
}

inline void Combination::resetTaking(GameStone* stone, const Direction* direction, StoneList* horizontal,
                                     StoneList* vertical, StoneList* diagonal) {
  takeList(_horizontal, _hasHorizontal, horizontal);
  takeList(_vertical, _hasVertical, vertical);
  takeList(_diagonal, _hasDiagonal, diagonal);
  resetRest(stone, direction, nullptr, false);
  if (_soundToPlay) [[unlikely]]
    _soundToPlay.reset();
}

}  // namespace vantrel::game
