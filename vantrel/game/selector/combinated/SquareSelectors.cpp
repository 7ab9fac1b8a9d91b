/*
 * Builds the ordered list of selectors that tells a square what to aim at. The constructor makes
 * the selectors that need no service or square and shares them between lists; getSelectors adds
 * those that depend on the goals, the square's parameters, the player's side or the camera. Goal
 * questions go through asked, which remembers the controller's answers while they stay valid, and
 * service casts are remembered in the same spirit. A list is taken from a pool, can be viewed as
 * bare pointers through raw, and goes back through giveBack.
 */
#include "vantrel/game/selector/combinated/SquareSelectors.h"

#include <cstdio>
#include <cstdlib>
#include <typeinfo>

#include "foundation/memory/Recycler.h"
#include "foundation/memory/SpareVectors.h"
#include "inject/reflection/ClassBuilder.h"
#include "vantrel/game/CellColor.h"
#include "vantrel/game/GameField.h"
#include "vantrel/game/GameStone.h"
#include "vantrel/game/KeptRoom.h"
#include "vantrel/game/LevelCompleteController.h"
#include "vantrel/game/StoneEffect.h"
#include "vantrel/game/StoneType.h"
#include "vantrel/game/camera/CameraController.h"
#include "vantrel/game/controllers/FlowerController.h"
#include "vantrel/game/core/controllers/bossFight/BossAIController.h"
#include "vantrel/game/generators/RandomGenerator.h"
#include "vantrel/game/selector/AMBER.h"
#include "vantrel/game/selector/BONUS_COLORS_FOR_SQUARE.h"
#include "vantrel/game/selector/BONUS_NO_SWIPE.h"
#include "vantrel/game/selector/CHEST_STONE.h"
#include "vantrel/game/selector/CLIMB_STONE.h"
#include "vantrel/game/selector/COLORS_FOR_SQUARE.h"
#include "vantrel/game/selector/COLUMN_WORK_STONE.h"
#include "vantrel/game/selector/DOUBLE_PLATE.h"
#include "vantrel/game/selector/ENERGY_STONES.h"
#include "vantrel/game/selector/FISH.h"
#include "vantrel/game/selector/FLOWER_STONES.h"
#include "vantrel/game/selector/FLOWER_STONES_BY_TYPE.h"
#include "vantrel/game/selector/GEM_COLLECT.h"
#include "vantrel/game/selector/GHOST_STONES.h"
#include "vantrel/game/selector/GLASS.h"
#include "vantrel/game/selector/IFlowerColorSlots.h"
#include "vantrel/game/selector/INKWELL.h"
#include "vantrel/game/selector/INK_ELEMENT_STONES.h"
#include "vantrel/game/selector/IStoneGoalCheckers.h"
#include "vantrel/game/selector/KEY_STONES.h"
#include "vantrel/game/selector/MARK.h"
#include "vantrel/game/selector/MILK_STONES.h"
#include "vantrel/game/selector/MOTION_BLOCKERS.h"
#include "vantrel/game/selector/MOVABLE_NO_RUNES.h"
#include "vantrel/game/selector/MOVABLE_NO_RUNES_NO_BONUS.h"
#include "vantrel/game/selector/MOVABLE_NO_RUNES_NO_COLORS_OR_ENEMY.h"
#include "vantrel/game/selector/NEED_KEY_DESTROY.h"
#include "vantrel/game/selector/NET.h"
#include "vantrel/game/selector/NO_COLORS_FOR_SQUARE.h"
#include "vantrel/game/selector/PLATE.h"
#include "vantrel/game/selector/PLATFORM_TRIGGER_STONES.h"
#include "vantrel/game/selector/SAND.h"
#include "vantrel/game/selector/SWIRL_STONE.h"
#include "vantrel/game/selector/SelectType.h"
#include "vantrel/game/selector/TARGET_UNDER_RUNE.h"
#include "vantrel/game/selector/WATER.h"
#include "vantrel/game/selector/cells/DESTRUCTABLE_INK_CELLS.h"
#include "vantrel/game/selector/cells/DESTRUCTABLE_PUDDLE_CELLS.h"
#include "vantrel/game/selector/cells/DOUBLE_ICE_CELLS.h"
#include "vantrel/game/selector/cells/SINGLE_ICE_CELLS.h"
#include "vantrel/game/selector/cells/TRIPLE_ICE_CELLS.h"
#include "vantrel/game/selector/combinated/SelectorParams.h"

namespace vantrel::game::selector::combinated {

namespace {
// Room for every entry of a list: the list is made for each square, and a
// list given back keeps it. A cascade's squares hold a few at once.
constexpr std::size_t LIST_ROOM = 40;
// Applies to two pools alike: the lists themselves and the bare-pointer views made from them.
constexpr std::size_t PEAK_LISTS = 4;
constexpr std::size_t PEAK_GOAL_BLOCKS = 256;
// Declared ahead because the constructor calls it, while its definition needs the SpareLists alias
// that follows.
void keepSquareRoom();
}  // namespace

// Selectors that take a stone, a side, a field or a goal checker are missing here: getSelectors
// makes them anew for each list, so they carry the current values.
SquareSelectors::SquareSelectors()
    : FLOWER_STONES_SELECTOR(std::make_shared<FLOWER_STONES>()),
      KEY_STONES_SELECTOR(std::make_shared<KEY_STONES>()),
      ENERGY_STONES_SELECTOR(std::make_shared<ENERGY_STONES>()),
      FISH_SELECTOR(std::make_shared<FISH>()),
      MARK_SELECTOR(std::make_shared<MARK>()),
      PUDDLE_CELLS_SELECTOR(std::make_shared<cells::DESTRUCTABLE_PUDDLE_CELLS>()),
      GLASS_SELECTOR(std::make_shared<GLASS>()),
      TRIPLE_ICE_CELLS_SELECTOR(std::make_shared<cells::TRIPLE_ICE_CELLS>()),
      DOUBLE_ICE_CELLS_SELECTOR(std::make_shared<cells::DOUBLE_ICE_CELLS>()),
      SINGLE_ICE_CELLS_SELECTOR(std::make_shared<cells::SINGLE_ICE_CELLS>()),
      SAND_SELECTOR(std::make_shared<SAND>()),
      INK_CELLS_SELECTOR(std::make_shared<cells::DESTRUCTABLE_INK_CELLS>()),
      INK_ELEMENT_STONES_SELECTOR(std::make_shared<INK_ELEMENT_STONES>()),
      WATER_SELECTOR(std::make_shared<WATER>()),
      NET_SELECTOR(std::make_shared<NET>()),
      AMBER_SELECTOR(std::make_shared<AMBER>()),
      DOUBLE_PLATE_SELECTOR(std::make_shared<DOUBLE_PLATE>()),
      PLATE_SELECTOR(std::make_shared<PLATE>()),
      SWIRL_STONE_SELECTOR(std::make_shared<SWIRL_STONE>()),
      MILK_STONES_SELECTOR(std::make_shared<MILK_STONES>()),
      INKWELL_SELECTOR(std::make_shared<INKWELL>()),
      COLUMN_WORK_STONE_SELECTOR(std::make_shared<COLUMN_WORK_STONE>()),
      CHEST_STONE_SELECTOR(std::make_shared<CHEST_STONE>()),
      CLIMB_STONE_SELECTOR(std::make_shared<CLIMB_STONE>()),
      GHOST_1_SELECTOR(std::make_shared<GHOST_STONES>(1)),
      NO_COLORS_FOR_SQUARE_SELECTOR(std::make_shared<NO_COLORS_FOR_SQUARE>()),
      PLATFORM_TRIGGER_STONES_SELECTOR(std::make_shared<PLATFORM_TRIGGER_STONES>()),
      MOVABLE_NO_RUNES_SELECTOR(std::make_shared<MOVABLE_NO_RUNES>()),
      MOVABLE_NO_RUNES_NO_BONUS_SELECTOR(std::make_shared<MOVABLE_NO_RUNES_NO_BONUS>()),
      NEED_KEY_DESTROY_SELECTOR(std::make_shared<NEED_KEY_DESTROY>()) {
  // Runs for derived classes too, since their construction passes through this constructor.
  keepSquareRoom();
}

SquareSelectors::~SquareSelectors() = default;

// The result owns nothing: its pointers are good only while the selectors are kept alive, normally
// by the given list.
std::vector<ICellStoneSelector*> SquareSelectors::raw(const Selectors& selectors) {
  std::vector<ICellStoneSelector*> out;
  raw(selectors, out);
  return out;
}

void SquareSelectors::raw(const Selectors& selectors, std::vector<ICellStoneSelector*>& out) {
  // Clearing keeps the vector's capacity, so a view that is used again allocates only when the new
  // list is longer than its room.
  out.clear();
  out.reserve(selectors.size());
  for (const SelectorPtr& s : selectors) out.push_back(s.get());
}

namespace {
using SpareLists = foundation::memory::SpareVectors<SquareSelectors::SelectorPtr, SquareSelectors>;

// A board's set-up: its squares then find their lists and their goal
// selectors' blocks.
[[gnu::cold, gnu::noinline]] void keepSquareRoom() {
  // A view has one entry for each list entry, so both pools use the same room.
  keptRoom::keepLists<SpareLists>(PEAK_LISTS, LIST_ROOM);
  // The views of the lists a square's pick walks.
  keptRoom::keepLists<SquareSelectors::SpareViews>(PEAK_LISTS, LIST_ROOM);
  // Their block's size is shared by many small objects a cascade holds.
  keptRoom::keepBlocks<GEM_COLLECT>(PEAK_GOAL_BLOCKS, static_cast<IStoneGoalCheckers*>(nullptr),
                                    static_cast<IStoneGoalCheckers*>(nullptr), true);
}

// The goal names every list asks for, made once rather than on every square.
struct GoalNames {
  const std::string stone{"stone"};
  // Kept as an optional because hr takes its subtype as one; a plain string would be copied into a
  // temporary on each question. The name is read at the first call of names(), not at program
  // start.
  const std::optional<std::string> motion{std::string(StoneType::MOTION->name())};
  const std::string rune{"rune"};
  const std::string column{"column"};
  const std::string cellColor{"cell_color"};
  const std::string bonusBonus{"bonus_bonus"};
  const std::string bonus{"bonus"};
  const std::optional<std::string> key{std::string("key")};
};

// The strings are built on the first call and live until the program ends, so references to them
// can be held freely.
const GoalNames& names() {
  static const GoalNames kept;
  return kept;
}
}  // namespace

// Counterpart of the take in getSelectors. Treat the list as spent afterwards, and stop using
// views whose selectors it alone kept alive.
void SquareSelectors::giveBack(Selectors& selectors) { SpareLists::give(selectors); }

// Without a field the side defaults to the player's.
bool SquareSelectors::player() const { return _field ? _field->player : true; }

// Made for each stone, as the selector depends on it. The slots are null when there is no flower
// controller or it does not offer that interface.
SquareSelectors::SelectorPtr SquareSelectors::flowersByType(const std::shared_ptr<GameStone>& stone) const {
  return foundation::memory::makeRecycled<FLOWER_STONES_BY_TYPE>(stone, flowerSlots());
}

namespace {
// `to`, the cast of `from`, made again only when `from` is another object.
template <class To, class From>
To* castOf(From* from, const void*& of, To*& to) {
  // A failed cast is remembered as well: null stays the answer until the source pointer changes. A
  // source that becomes null gives null, as dynamic_cast does.
  if (from != of) {
    of = from;
    to = dynamic_cast<To*>(from);
  }
#ifdef M3_SQUARE_KEY_CHECK
  // In checking builds the cast is repeated on each call, and a difference stops the program.
  if (to != dynamic_cast<To*>(from)) {
    std::fprintf(stderr, "a square list's kept cast of a service differs from the cast\n");
    std::abort();
  }
#endif
  return to;
}
}  // namespace

IStoneGoalCheckers* SquareSelectors::goalCheckers() {
  return castOf<IStoneGoalCheckers>(_lCController, _goalCheckersOf, _goalCheckers);
}

IStoneGoalCheckers* SquareSelectors::bossGoalCheckers() {
  return castOf<IStoneGoalCheckers>(_bossAIController, _bossGoalCheckersOf, _bossGoalCheckers);
}

// Const although it may refresh the remembered cast, so the two members it passes have to be
// mutable.
IFlowerColorSlots* SquareSelectors::flowerSlots() const {
  return castOf<IFlowerColorSlots>(_flowerController, _flowerSlotsOf, _flowerSlots);
}

// Answers one goal question, from memory where that is allowed. Two bit masks hold the state:
// _answersKnown marks the questions already put, _answers those answered yes. A clear bit in
// _answers therefore means no only if the same bit is set in _answersKnown.
bool SquareSelectors::asked(Question question) {
  const GoalNames& n = names();
  // Puts the question to the controller directly; both the remembered and the unremembered path
  // use it, as does the check build.
  const auto ask = [this, &n](Question q) {
    switch (q) {
      case MOTION_GOAL: return hr(n.stone, n.motion);
      case RUNE_GOAL: return hr(n.rune);
      case COLUMN_GOAL: return hr(n.column);
      case CELL_COLOR_GOAL: return hr(n.cellColor);
      case BONUS_BONUS_GOAL: return hr(n.bonusBonus);
      case KEY_GOAL: return hr(n.bonus, n.key);
      // Not a goal of its own, so it falls through to the false below.
      case QUESTIONS: break;
    }
    return false;
  };
  // Must come first: the lines below call the controller. Nothing is remembered here, so a
  // controller set later is asked properly.
  if (!_lCController) return false;
  // Answers are remembered only for this exact class and only while the controller says the
  // player's goals are fixed. A derived class, or goals that may still change, gets a fresh answer
  // each time.
  if (typeid(*this) != typeid(SquareSelectors) || !_lCController->playerGoalsFixed()) return ask(question);
  // Another serial makes the old answers void. Both masks are cleared together, since a leftover
  // yes bit would survive a later no: the code below only sets bits.
  if (_answersSerial != _lCController->serial()) {
    _answersSerial = _lCController->serial();
    _answersKnown = 0;
    _answers = 0;
  }
  // A question with the value 3 uses the mask 8. The first call sets that bit in _answersKnown
  // and, on a yes, in _answers; later calls only read it.
  const unsigned bit = 1u << question;
  if ((_answersKnown & bit) == 0) {
    _answersKnown |= bit;
    if (ask(question)) _answers |= bit;
  }
#ifdef M3_SQUARE_KEY_CHECK
  // Asks the controller again in checking builds, which would expose a goal change that did not
  // alter the serial.
  if (((_answers & bit) != 0) != ask(question)) {
    std::fprintf(stderr, "a square list's kept goal answer %d differs from the controller's\n", question);
    std::abort();
  }
#endif
  return (_answers & bit) != 0;
}

// Order matters when editing: entries are appended from flowers down to movable stones, and only
// the cell colour branch puts some in front. Null params are allowed and count as no rocket, no
// colour and no stones.
SquareSelectors::Selectors SquareSelectors::getSelectors(const SelectorParams* params) {
  Selectors list = SpareLists::take();
  // The longest list has 35 entries: 2 for flowers, 3 for motion, key and rune, 8 fixed, 1 for
  // gems, 5 fixed, 1 for the column goal, 10 fixed, 2 for colour, 1 for platform triggers and 2 at
  // the end. That fits in 40; check the sum when adding entries.
  list.reserve(LIST_ROOM);
  const bool isRocket = params && params->isRocket;
  const CellColor* cellColor = params ? params->cellColor : nullptr;
  // A rocket, or a call without params, targets flowers in general; otherwise one selector is made
  // for each stone given, so a mix of two stones adds two.
  if (isRocket || !params) {
    list.push_back(FLOWER_STONES_SELECTOR);
  } else {
    list.push_back(flowersByType(params->stone));
    if (params->otherStone) list.push_back(flowersByType(params->otherStone));
  }
  if (asked(MOTION_GOAL)) list.push_back(foundation::memory::makeRecycled<MOTION_BLOCKERS>(_field));
  if (needKeyDestroy()) list.push_back(KEY_STONES_SELECTOR);
  // The draw advances the random generator, so it is made only when there is a rune goal; drawing
  // elsewhere would shift the numbers that follow.
  if (asked(RUNE_GOAL)) list.push_back(foundation::memory::makeRecycled<TARGET_UNDER_RUNE>(_field, _random ? _random->nextDouble() : 0.0, true));
  // Listed by address: a list of the pointers themselves would copy each one
  // twice more on every square.
  for (const SelectorPtr* s : {&ENERGY_STONES_SELECTOR, &FISH_SELECTOR, &MARK_SELECTOR, &PUDDLE_CELLS_SELECTOR,
                               &GLASS_SELECTOR, &TRIPLE_ICE_CELLS_SELECTOR, &DOUBLE_ICE_CELLS_SELECTOR,
                               &SINGLE_ICE_CELLS_SELECTOR})
    list.push_back(*s);
  // Carries the checkers and the side of this moment, so it is made for each list. Either checker
  // may be null.
  list.push_back(foundation::memory::makeRecycled<GEM_COLLECT>(goalCheckers(), bossGoalCheckers(), player()));
  for (const SelectorPtr* s :
       {&SAND_SELECTOR, &INK_CELLS_SELECTOR, &INK_ELEMENT_STONES_SELECTOR, &WATER_SELECTOR, &NET_SELECTOR})
    list.push_back(*s);
  // A column goal moves the selector ahead of amber and plates. It is also in the fixed group
  // below, so the list then holds it twice.
  if (asked(COLUMN_GOAL)) list.push_back(COLUMN_WORK_STONE_SELECTOR);
  for (const SelectorPtr* s : {&AMBER_SELECTOR, &DOUBLE_PLATE_SELECTOR, &PLATE_SELECTOR, &SWIRL_STONE_SELECTOR,
                               &MILK_STONES_SELECTOR, &INKWELL_SELECTOR, &COLUMN_WORK_STONE_SELECTOR,
                               &CHEST_STONE_SELECTOR, &CLIMB_STONE_SELECTOR, &GHOST_1_SELECTOR})
    list.push_back(*s);
  // With a cell colour goal, a known colour puts the colour selectors at the head of the list,
  // while an unknown one leaves them near the end, behind the blockers.
  if (asked(CELL_COLOR_GOAL)) {
    const bool side = player();
    if (isRocket) {
      auto movable = foundation::memory::makeRecycled<MOVABLE_NO_RUNES_NO_COLORS_OR_ENEMY>(side, cellColor);
      if (cellColor)
        list.insert(list.begin(), movable);
      else
        list.push_back(movable);
    } else if (cellColor) {
      // Each insert goes to the very front, so the second one ends up first: the result is
      // NO_COLORS_FOR_SQUARE, COLORS_FOR_SQUARE, then the flowers and the rest.
      list.insert(list.begin(), foundation::memory::makeRecycled<COLORS_FOR_SQUARE>(side, cellColor));
      list.insert(list.begin(), NO_COLORS_FOR_SQUARE_SELECTOR);
    } else {
      list.push_back(foundation::memory::makeRecycled<BONUS_COLORS_FOR_SQUARE>(side, params ? params->otherStone : nullptr));
      // A mix with a real effect adds a selector for the opposite side with no colour given; a
      // null effect and NONE both count as no effect.
      if (params && params->effect && params->effect != StoneEffect::NONE)
        list.push_back(foundation::memory::makeRecycled<COLORS_FOR_SQUARE>(!side, nullptr));
    }
  }
  list.push_back(PLATFORM_TRIGGER_STONES_SELECTOR);
  // When the camera reports a change, the list ends with movable stones without bonuses and the
  // bonus goal is not asked. Otherwise bonuses get an entry of their own, unless bonus mixes are a
  // goal, and the wider movable selector closes the list.
  if (_camera && _camera->cameraBeChenged()) {
    list.push_back(MOVABLE_NO_RUNES_NO_BONUS_SELECTOR);
  } else {
    if (!asked(BONUS_BONUS_GOAL)) list.push_back(foundation::memory::makeRecycled<BONUS_NO_SWIPE>(player()));
    list.push_back(MOVABLE_NO_RUNES_SELECTOR);
  }
  return list;
}

// True when a stone on the active field needs a key or when a key is a goal; without a field only
// the goal counts.
bool SquareSelectors::needKeyDestroy() {
  // Every square asks: the board is read with the check inline and the
  // look ends at the first stone that needs a key.
  const bool found = _field && _field->table()->anyTaken<NEED_KEY_DESTROY>(SelectType::ACTIVE_FIELD);
#ifdef M3_SQUARE_KEY_CHECK
  // Checking builds repeat the look as a full selection. The member list is emptied before and
  // after, so no stones from an earlier look are counted or held on to.
  stonesKeyDestroy.clear();
  if (_field)
    _field->selectStones(NEED_KEY_DESTROY_SELECTOR.get(), SelectType::ACTIVE_FIELD, nullptr, stonesKeyDestroy);
  if (found != !stonesKeyDestroy.empty()) {
    std::fprintf(stderr, "the key look found %d, the selection %zu stones\n", found ? 1 : 0, stonesKeyDestroy.size());
    std::abort();
  }
  stonesKeyDestroy.clear();
#endif
  // The goal is asked only if the board gave no such stone.
  return found || asked(KEY_GOAL);
}

// Without a controller no goal is set, so the answer is false.
bool SquareSelectors::hr(const std::string& requirementType, const std::optional<std::string>& subType) {
  return _lCController && _lCController->hasRequirment(requirementType, subType);
}

// Registered with no parent class. The methods above test the controller, random generator, field
// and camera for null before calling them, and the casts accept null services.
INJECT_CLASS(SquareSelectors, "com.tramlo.vantrel.game.selector.combinated.SquareSelectors", nullptr,
             SquareSelectors::INJECT_METADATA)
    .ctor<>()
    .field("_lCController", &SquareSelectors::_lCController)
    .field("_random", &SquareSelectors::_random)
    .field("_bossAIController", &SquareSelectors::_bossAIController)
    .field("_field", &SquareSelectors::_field)
    .field("_camera", &SquareSelectors::_camera)
    .field("_flowerController", &SquareSelectors::_flowerController);

}  // namespace vantrel::game::selector::combinated
