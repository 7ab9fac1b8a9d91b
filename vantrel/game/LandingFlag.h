#pragma once
#include <vector>

namespace vantrel::game {

class GameStone;

// A stone's "moved in the last step" flag (`GameStone::lastStepMove`), read
// and written as a bool. Every flag that is set is listed over all stones
// alive, so that the each-frame look for landed stones can be left out while
// no stone anywhere has one, and otherwise visit the flagged stones instead
// of walking the board. The board is single-threaded.
class LandingFlag {
 public:
  LandingFlag() = default;
  LandingFlag(bool value) { *this = value; }  // NOLINT: used as a bool
  LandingFlag(const LandingFlag& other) : LandingFlag(other._value) {}
  ~LandingFlag() {
    if (_value) unlist();
  }
  LandingFlag& operator=(const LandingFlag& other) { return *this = other._value; }
  LandingFlag& operator=(bool value) {
    if (value != _value) {
      if (value)
        list();
      else
        unlist();
      _value = value;
    }
    return *this;
  }
  operator bool() const { return _value; }  // NOLINT: used as a bool

  // The stone the flag belongs to; none for a flag standing alone.
  void bind(GameStone* owner) { _owner = owner; }
  GameStone* owner() const { return _owner; }

  // Flags set now, over every stone of every board in the process.
  static long setCount() { return static_cast<long>(flagged().size()); }
  // Those flags, in no particular order.
  static const std::vector<LandingFlag*>& set() { return flagged(); }

 private:
  void list() {
    std::vector<LandingFlag*>& all = flagged();
    if (all.size() == all.capacity()) [[unlikely]]
      grow();
    _slot = static_cast<int>(all.size());
    all.push_back(this);
  }
  void unlist() {
    std::vector<LandingFlag*>& all = flagged();
    LandingFlag* last = all.back();
    all[static_cast<std::size_t>(_slot)] = last;
    last->_slot = _slot;
    all.pop_back();
    _slot = -1;
  }
  // Constant-initialized, so that no first-use guard is read at each flag
  // write and each frame's look; never destroyed: stones of static lifetime
  // may outlive any static list.
  union List {
    constexpr List() : all() {}
    ~List() {}  // NOLINT: left alive on purpose
    std::vector<LandingFlag*> all;
  };
  static List _list;
  static std::vector<LandingFlag*>& flagged() { return _list.all; }
  static void grow();
  // Set at start-up: room for a busy board's flags.
  static const bool _roomReserved;

  bool _value = false;
  int _slot = -1;
  GameStone* _owner = nullptr;
};

constinit inline LandingFlag::List LandingFlag::_list{};

}  // namespace vantrel::game
