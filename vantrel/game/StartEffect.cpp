/*
 * Fills the built-in start effects from a table during constant initialisation and gives each a
 * public pointer by its index. Table row, array item and pointer share that index, so the three
 * orders must agree. Effects made at run time own their name and are not reachable through at().
 */
#include "vantrel/game/StartEffect.h"

#include <utility>

namespace vantrel::game {

struct StartEffectStorage {
  struct Row {
    std::string_view name;
    bool lockFall;
  };
  // Row 12, LOLLIPOP_ICE_CREAM, is the one that sets lockFall. With fewer rows than COUNT the rest
  // would be blank, with an empty name; with more the build fails.
  static constexpr Row ROWS[StartEffect::COUNT] = {
      {"CROSS_CHILD", false},        {"SUPER_CHILD", false},          {"SQUARE_BONUS_CHILD", false},
      {"SQUARE_SQUARE_CHILD", false}, {"SQUARE_CHILD", false},        {"PAW_CHILD", false},
      {"HORN_CHILD", false},         {"KEY_CHILD", false},            {"ENERGY_CHILD", false},
      {"EXCALIBUR", false},          {"LOLLIPOP", false},             {"LOLLIPOP_SUPER", false},
      {"LOLLIPOP_ICE_CREAM", true},  {"SQUARE_START_BOOSTER", false}, {"SPAWN_START_BOOSTER", false},
      {"WAND", false},
  };

  StartEffect items[StartEffect::COUNT];

  // Fills the items in place, since StartEffect cannot be copied. _ownName stays null here: the
  // names view the table's literals.
  constexpr StartEffectStorage() {
    for (int i = 0; i < StartEffect::COUNT; ++i) {
      items[i]._name = ROWS[i].name;
      items[i].lockFall = ROWS[i].lockFall;
    }
  }
};

namespace {
// Never destroyed, so the instances stay readable from other files' destructors.
union StorageHolder {
  StartEffectStorage value;
  constexpr StorageHolder() : value() {}
  // A union whose member has a non-trivial destructor needs one written out; the empty body leaves
  // value alone.
  ~StorageHolder() {}
};
constinit StorageHolder holder;
StartEffectStorage& storage = holder.value;
}  // namespace

const bool StartEffect::inited = true;

const StartEffect* const StartEffect::CROSS_CHILD = &storage.items[0];
const StartEffect* const StartEffect::SUPER_CHILD = &storage.items[1];
const StartEffect* const StartEffect::SQUARE_BONUS_CHILD = &storage.items[2];
const StartEffect* const StartEffect::SQUARE_SQUARE_CHILD = &storage.items[3];
const StartEffect* const StartEffect::SQUARE_CHILD = &storage.items[4];
const StartEffect* const StartEffect::PAW_CHILD = &storage.items[5];
const StartEffect* const StartEffect::HORN_CHILD = &storage.items[6];
const StartEffect* const StartEffect::KEY_CHILD = &storage.items[7];
const StartEffect* const StartEffect::ENERGY_CHILD = &storage.items[8];
const StartEffect* const StartEffect::EXCALIBUR = &storage.items[9];
const StartEffect* const StartEffect::LOLLIPOP = &storage.items[10];
const StartEffect* const StartEffect::LOLLIPOP_SUPER = &storage.items[11];
const StartEffect* const StartEffect::LOLLIPOP_ICE_CREAM = &storage.items[12];
const StartEffect* const StartEffect::SQUARE_START_BOOSTER = &storage.items[13];
const StartEffect* const StartEffect::SPAWN_START_BOOSTER = &storage.items[14];
const StartEffect* const StartEffect::WAND = &storage.items[15];

StartEffect::StartEffect(std::string name, std::optional<bool> lockFall)
    : lockFall(lockFall.value_or(false)), _ownName(std::make_unique<const std::string>(std::move(name))) {
  // Set in the body because _name is declared before _ownName: in the initialiser list it would
  // read the pointer before it was made.
  _name = *_ownName;
}

const StartEffect* StartEffect::at(int index) {
  // With COUNT 16, at(15) is WAND, while at(16) and at(-1) give null.
  if (index < 0 || index >= COUNT) return nullptr;
  return &storage.items[index];
}

std::string StartEffect::toString() const { return "StartEffect{" + std::string(_name) + "}"; }

}  // namespace vantrel::game
