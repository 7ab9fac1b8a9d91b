/*
 * Fills the table of blockers a boss can throw. Each constructor hands an id, a counting key and a
 * display label to the base, then sets the stone settings, landing selectors and recount flags
 * that make its kind different. The subclasses add no behaviour, so a finished row is plain data
 * read through the base type. The table is built on the first call to BLOCKERS(), and findDataById
 * searches that same list, so callers share the row objects.
 */
#include "vantrel/game/core/controllers/bossFight/BossBlockerData.h"

#include "vantrel/game/StoneEffect.h"
#include "vantrel/game/StoneType.h"
#include "vantrel/game/selector/BOSS_FIGHT_SPAWN.h"
#include "vantrel/game/selector/BOSS_FIGHT_SPAWN_FLOWER.h"
#include "vantrel/game/selector/BOSS_FIGHT_SPAWN_ICE.h"
#include "vantrel/game/selector/BOSS_FIGHT_SPAWN_NO_MIRROR.h"
#include "vantrel/game/selector/BOSS_FIGHT_SPAWN_NO_MIRROR_COLUMN_AVAILABLE.h"
#include "vantrel/game/selector/BOSS_FIGHT_SPAWN_POSTER.h"

namespace vantrel::game::core::controllers::bossFight {

namespace {

using Selectors = BossBlockerData::SelectorList;

// Adds no separator, so a label that wants a gap carries its own trailing space: "Сетка " with 2
// gives "Сетка 2".
std::string numbered(const char* label, int level) { return std::string(label) + std::to_string(level); }

// Builds a fresh list for each call and keeps the argument order. Constructors call it as
// bossFight::selectors because the plain name there means the member of the same name.
template <class... S>
std::shared_ptr<Selectors> selectors(std::shared_ptr<S>... items) {
  auto list = std::make_shared<Selectors>();
  (list->push_back(std::move(items)), ...);
  return list;
}

}  // namespace

BossBlockerData::BossBlockerData() = default;
BossBlockerData::BossBlockerData(int id, std::string typeFill, std::string label)
    : id(id), typeFill(std::move(typeFill)), label(std::move(label)) {}
BossBlockerData::~BossBlockerData() = default;

// Leaves params null, which is what makes this the row that throws nothing.
BossBlockerDataNone::BossBlockerDataNone(int id) : BossBlockerData(id, "", "Нет") {}

// The params get no stone kind, so isSet_stoneType() stays false and only the net level counts as
// set.
BossBlockerDataNet::BossBlockerDataNet(int id, int level) : BossBlockerData(id, "destroyNet", numbered("Сетка ", level)) {
  params = std::make_shared<BossBlockerDataParams>();
  params->netLevel(level);
  selectors = bossFight::selectors(std::make_shared<selector::BOSS_FIGHT_SPAWN>(true));
}

// Shares the counting key of the plain net, but sets a stone kind and the general level instead of
// the net level.
BossBlockerDataEmptyNet::BossBlockerDataEmptyNet(int id, int level)
    : BossBlockerData(id, "destroyNet", numbered("Сетка без K ", level)) {
  params = std::make_shared<BossBlockerDataParams>(StoneType::EMPTY_NET);
  params->setLevel(level);
  selectors = bossFight::selectors(std::make_shared<selector::BOSS_FIGHT_SPAWN>(true));
  skipGoal = true;
}

BossBlockerDataPlate::BossBlockerDataPlate(int id, int level) : BossBlockerData(id, "plate", numbered("Доска ", level)) {
  params = std::make_shared<BossBlockerDataParams>(StoneType::PLATE);
  // Passing null still engages the optional: isSet_effect() becomes true while getEffect() returns
  // null, unlike never calling the setter.
  params->setEffect(nullptr);
  params->setLevel(level);
}

BossBlockerDataSwirl::BossBlockerDataSwirl(int id, int level) : BossBlockerData(id, "swirl", numbered("Спираль ", level)) {
  params = std::make_shared<BossBlockerDataParams>(StoneType::SWIRL);
  params->setEffect(StoneEffect::NONE);
  params->setLevel(level);
}

// Selectors stay null here, as for plates and swirls, so the spawner's defaults choose the cells.
BossBlockerDataAmber::BossBlockerDataAmber(int id, int level)
    : BossBlockerData(id, "destroyAmber", numbered("Янтарь ", level)) {
  params = std::make_shared<BossBlockerDataParams>();
  params->amberLevel(level);
}

BossBlockerDataWater::BossBlockerDataWater(int id, int level) : BossBlockerData(id, "water", numbered("Вода", level)) {
  params = std::make_shared<BossBlockerDataParams>(StoneType::WATER);
  params->setEffect(StoneEffect::NONE);
  params->setLevel(level);
  selectors = bossFight::selectors(std::make_shared<selector::BOSS_FIGHT_SPAWN_NO_MIRROR>(false));
  updateWater = true;
}

BossBlockerDataIce::BossBlockerDataIce(int id, int level) : BossBlockerData(id, "ice", numbered("Лед ", level)) {
  params = std::make_shared<BossBlockerDataParams>();
  params->setIceLevel(level);
  updatePoster = true;
  // Posters first, then the least iced cells.
  if (level >= 1 && level <= 3) {
    // A level outside 1 to 3 skips this block and keeps selectors null. Level 2 yields poster 1,
    // poster 2, ice 1, ice 2.
    selectors = std::make_shared<Selectors>();
    for (int n = 1; n <= level; ++n) selectors->push_back(std::make_shared<selector::BOSS_FIGHT_SPAWN_POSTER>(n));
    for (int n = 1; n <= level; ++n) selectors->push_back(std::make_shared<selector::BOSS_FIGHT_SPAWN_ICE>(n));
  }
}

BossBlockerDataSand::BossBlockerDataSand(int id, int level) : BossBlockerData(id, "destroySand", numbered("Песок ", level)) {
  params = std::make_shared<BossBlockerDataParams>();
  params->sandLevel(level);
  selectors = bossFight::selectors(std::make_shared<selector::BOSS_FIGHT_SPAWN_NO_MIRROR>(true));
  updateMechanics = true;
}

BossBlockerDataInkwell::BossBlockerDataInkwell(int id, int level)
    : BossBlockerData(id, "inkwell", numbered("Чернильница ", level)) {
  params = std::make_shared<BossBlockerDataParams>(StoneType::INKWELL);
  params->setLevel(level);
  selectors = bossFight::selectors(std::make_shared<selector::BOSS_FIGHT_SPAWN_NO_MIRROR>(false));
}

// The level reaches the params but not the label. This kind and the next share one counting key;
// this one sets the ink level, the other the ink element level.
BossBlockerDataInkElementCell::BossBlockerDataInkElementCell(int id, int level)
    : BossBlockerData(id, "ink_element", "Чернила") {
  params = std::make_shared<BossBlockerDataParams>();
  params->inkLevel(level);
  selectors = bossFight::selectors(std::make_shared<selector::BOSS_FIGHT_SPAWN_NO_MIRROR_COLUMN_AVAILABLE>());
  updateInkElement = true;
}

BossBlockerDataInkElementStone::BossBlockerDataInkElementStone(int id, int level)
    : BossBlockerData(id, "ink_element", numbered("Эл-т в чернилах", level)) {
  params = std::make_shared<BossBlockerDataParams>();
  params->inkElementLevel(level);
  selectors = bossFight::selectors(std::make_shared<selector::BOSS_FIGHT_SPAWN_NO_MIRROR>(true));
  updateInkElement = true;
}

BossBlockerDataFlower::BossBlockerDataFlower(int id, int level)
    : BossBlockerData(id, "flower_levels", numbered("Цветы ", level)) {
  params = std::make_shared<BossBlockerDataParams>(StoneType::FLOWER);
  // The level is expressed only through the effect, so isSet_level() stays false. Any level other
  // than 1 or 2 gets FLOWER_3.
  params->setEffect(level == 1 ? StoneEffect::FLOWER_1 : level == 2 ? StoneEffect::FLOWER_2 : StoneEffect::FLOWER_3);
  selectors = bossFight::selectors(std::make_shared<selector::BOSS_FIGHT_SPAWN_FLOWER>());
  updateMechanics = true;
}

const BossBlockerConfig::List& BossBlockerConfig::BLOCKERS() {
  // Initialised once, even with concurrent first calls, so the returned reference stays valid and
  // later calls build nothing.
  static const List rows = [] {
    List l;
    l.push_back(std::make_shared<BossBlockerDataNone>(0));
    l.push_back(std::make_shared<BossBlockerDataNet>(1, 1));
    l.push_back(std::make_shared<BossBlockerDataNet>(2, 2));
    // Ids do not follow the row order, so look rows up by id, not by position. A new row needs an
    // unused id, because a lookup stops at the first match.
    l.push_back(std::make_shared<BossBlockerDataEmptyNet>(38, 1));
    l.push_back(std::make_shared<BossBlockerDataEmptyNet>(39, 2));
    // Gives ids 3 to 7 for levels 1 to 5.
    for (int level = 1; level <= 5; ++level) l.push_back(std::make_shared<BossBlockerDataPlate>(2 + level, level));
    l.push_back(std::make_shared<BossBlockerDataSwirl>(14, 1));
    l.push_back(std::make_shared<BossBlockerDataSwirl>(37, 2));
    // Gives ids 15 to 20, directly after swirl's 14.
    for (int level = 1; level <= 6; ++level) l.push_back(std::make_shared<BossBlockerDataAmber>(14 + level, level));
    l.push_back(std::make_shared<BossBlockerDataWater>(21, 1));
    l.push_back(std::make_shared<BossBlockerDataWater>(26, 2));
    l.push_back(std::make_shared<BossBlockerDataIce>(22, 1));
    l.push_back(std::make_shared<BossBlockerDataIce>(23, 2));
    l.push_back(std::make_shared<BossBlockerDataIce>(36, 3));
    l.push_back(std::make_shared<BossBlockerDataSand>(24, 1));
    l.push_back(std::make_shared<BossBlockerDataSand>(25, 2));
    // Starts at id 27, since 26 belongs to the second water row.
    for (int level = 1; level <= 3; ++level) l.push_back(std::make_shared<BossBlockerDataInkwell>(26 + level, level));
    l.push_back(std::make_shared<BossBlockerDataInkElementCell>(30, 1));
    l.push_back(std::make_shared<BossBlockerDataInkElementStone>(31, 1));
    l.push_back(std::make_shared<BossBlockerDataInkElementStone>(32, 2));
    // Takes ids 33 to 35; 36 is already the third ice level.
    for (int level = 1; level <= 3; ++level) l.push_back(std::make_shared<BossBlockerDataFlower>(32 + level, level));
    return l;
  }();
  return rows;
}

// Returns the table's own row, not a copy, so a change made through it shows in every later
// lookup. Ids 8 to 13 have no row and give null.
std::shared_ptr<BossBlockerData> BossBlockerConfig::findDataById(int id) {
  for (const auto& row : BLOCKERS())
    if (row->id == id) return row;
  return nullptr;
}

}  // namespace vantrel::game::core::controllers::bossFight
