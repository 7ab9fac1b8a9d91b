/*
 * Builds one fixed table of target descriptions and tests whether a board cell, or the stone on
 * it, fits one of them. The table is made on first use; the ordered list, the id map and the
 * active list are each derived from it once and hold plain pointers to its entries, so an entry
 * can be compared by address. Each entry in the table sets one criterion and leaves the others at
 * null, false or zero, and the matching method uses the first criterion it finds set.
 */
#include "vantrel/game/GhostTargetConfig.h"

#include <algorithm>
#include <map>
#include <memory>

#include "vantrel/game/GameCell.h"
#include "vantrel/game/GameStone.h"
#include "vantrel/game/StoneEffect.h"
#include "vantrel/game/StoneType.h"

namespace vantrel::game {

GhostTargetConfig::GhostTargetConfig(int id, bool active, std::string label, const StoneType* stoneType,
                                     std::optional<EffectList> stoneEffects, bool stoneMark, int cellPuddle,
                                     int cellIceLevel, int cellCellColor, int cellInkLevel, int cellRoadType,
                                     bool isPoster)
    : _id(id),
      _label(std::move(label)),
      _active(active),
      _stoneType(stoneType),
      _stoneEffects(std::move(stoneEffects)),
      _stoneMark(stoneMark),
      _cellPuddle(cellPuddle),
      _cellIceLevel(cellIceLevel),
      _cellCellColor(cellCellColor),
      _cellInkLevel(cellInkLevel),
      _cellRoadType(cellRoadType),
      _isPoster(isPoster) {}

namespace {

using Entries = std::vector<std::unique_ptr<GhostTargetConfig>>;

// Leaves the effect list as nullopt, not as an empty list: an engaged list, even an empty one,
// would make matchCellAndStone decide by effect and never reach the kind.
std::unique_ptr<GhostTargetConfig> byType(int id, const char* label, const StoneType* type) {
  return std::make_unique<GhostTargetConfig>(id, true, label, type, std::nullopt, false, 0, 0, 0, 0, 0, false);
}

std::unique_ptr<GhostTargetConfig> byEffects(int id, const char* label, GhostTargetConfig::EffectList effects) {
  return std::make_unique<GhostTargetConfig>(id, true, label, nullptr, std::move(effects), false, 0, 0, 0, 0, 0,
                                             false);
}

// The entries are never destroyed, so they stay valid for other statics.
const Entries& entries() {
  // The lambda runs once, on the first call, so the StoneType and StoneEffect values are read at
  // that moment.
  static const Entries* items = [] {
    auto* e = new Entries();
    e->push_back(byType(1, "Красный", StoneType::RED));
    e->push_back(byType(2, "Оранжевый", StoneType::ORANGE));
    e->push_back(byType(3, "Желтый", StoneType::YELLOW));
    e->push_back(byType(4, "Зеленый", StoneType::GREEN));
    e->push_back(byType(5, "Синий", StoneType::BLUE));
    e->push_back(byType(6, "Фиолетовый", StoneType::PURPLE));
    e->push_back(byType(7, "Розовый", StoneType::PINK));
    e->push_back(byType(8, "Крафт", StoneType::CRAFT));
    // Several effects in one entry are alternatives: a stone with either of these two fits id 10.
    e->push_back(byEffects(10, "Линии", {StoneEffect::VERTICAL, StoneEffect::HORIZONTAL}));
    e->push_back(byEffects(11, "Бомбы", {StoneEffect::BOMB}));
    e->push_back(byEffects(12, "Супер", {StoneEffect::SUPER}));
    e->push_back(byEffects(13, "Пудра", {StoneEffect::SWIPE}));
    e->push_back(byEffects(14, "Камень-кот", {StoneEffect::SQUARE}));
    e->push_back(byEffects(15, "Ключ", {StoneEffect::KEY}));
    e->push_back(byEffects(16, "Бабочка", {StoneEffect::CLIMB}));
    e->push_back(byEffects(17, "Ноты/Корм", {StoneEffect::ENERGY}));
    e->push_back(byEffects(25, "Диагональные", {StoneEffect::DIAGONAL}));
    // From here the place of the single non-default argument picks the criterion. After the effect
    // list come stone mark, puddle, ice, cell colour, ink, road and poster, so id 20 with 0, 1, 0,
    // 0, 0 asks for ice.
    e->push_back(std::make_unique<GhostTargetConfig>(18, true, "Бант", nullptr, std::nullopt, true, 0, 0, 0, 0, 0,
                                                     false));
    e->push_back(std::make_unique<GhostTargetConfig>(19, true, "Бриллианты/Лужа", nullptr, std::nullopt, false, 1,
                                                     0, 0, 0, 0, false));
    e->push_back(std::make_unique<GhostTargetConfig>(20, true, "Пыль", nullptr, std::nullopt, false, 0, 1, 0, 0, 0,
                                                     false));
    e->push_back(std::make_unique<GhostTargetConfig>(21, true, "Цветная я-ка", nullptr, std::nullopt, false, 0, 0,
                                                     1, 0, 0, false));
    e->push_back(std::make_unique<GhostTargetConfig>(22, true, "Чернила", nullptr, std::nullopt, false, 0, 0, 0, 1,
                                                     0, false));
    e->push_back(std::make_unique<GhostTargetConfig>(23, true, "Тропинка Музы", nullptr, std::nullopt, false, 0, 0,
                                                     0, 0, 1, false));
    e->push_back(std::make_unique<GhostTargetConfig>(24, true, "Плакаты", nullptr, std::nullopt, false, 0, 0, 0, 0,
                                                     0, true));
    e->push_back(byEffects(26, "Мороженое", {StoneEffect::ICE_CREAM}));
    return e;
  }();
  return *items;
}

}  // namespace

// Keeps the table's insertion order, which is not id order: 25 stands between 17 and 18.
const std::vector<const GhostTargetConfig*>& GhostTargetConfig::LIST() {
  static const std::vector<const GhostTargetConfig*>* list = [] {
    auto* l = new std::vector<const GhostTargetConfig*>();
    for (const auto& entry : entries()) l->push_back(entry.get());
    return l;
  }();
  return *list;
}

// Returns null for an id the table lacks, such as 9, so callers must check the result.
const GhostTargetConfig* GhostTargetConfig::getByID(int id) {
  static const std::map<int, const GhostTargetConfig*>* itemsById = [] {
    auto* m = new std::map<int, const GhostTargetConfig*>();
    // emplace keeps the first entry when an id is repeated, so a later duplicate would be in LIST
    // but not be found here.
    for (const GhostTargetConfig* entry : LIST()) m->emplace(entry->id(), entry);
    return m;
  }();
  auto it = itemsById->find(id);
  return it == itemsById->end() ? nullptr : it->second;
}

// Filtered once and then kept, in LIST order. Every entry is currently created active, so the
// result equals LIST.
const std::vector<const GhostTargetConfig*>& GhostTargetConfig::getActiveItems() {
  static const std::vector<const GhostTargetConfig*>* activeItems = [] {
    auto* l = new std::vector<const GhostTargetConfig*>();
    for (const GhostTargetConfig* entry : LIST()) {
      if (entry->active()) l->push_back(entry);
    }
    return l;
  }();
  return *activeItems;
}

// The order of the tests is the priority if an entry ever sets more than one criterion. Cell
// criteria return before the stone is looked at, so they work with a null stone.
bool GhostTargetConfig::matchCellAndStone(const GameCell& cell, const GameStone* stone) const {
  if (_isPoster) return cell.activePoster;
  // The configured numbers only switch a test on and are not compared with the cell's level: id 20
  // has ice 1 and also fits a cell with iceLevel 3.
  if (_cellRoadType > 0) return cell.roadType > 0;
  if (_cellInkLevel > 0) return cell.inkLevel > 0;
  if (_cellCellColor > 0) return cell.cellColor != nullptr;
  if (_cellIceLevel > 0) return cell.iceLevel > 0;
  if (_cellPuddle > 0) return cell.puddleLevel > 0;
  // Past this point only stone criteria remain, and a cell without a stone fits none of them.
  if (stone == nullptr) return false;
  if (_stoneMark) return stone->mark;
  if (_stoneEffects) {
    // Asks the rules object for the effect, so the stone must have its rules set; the pointer is
    // not checked.
    const StoneEffect* effect = stone->getInfo()->getEffect();
    return std::find(_stoneEffects->begin(), _stoneEffects->end(), effect) != _stoneEffects->end();
  }
  // Compares by address with the kind the rules answer, not the stored one from getStoneType().
  // The null test keeps an entry without any criterion from fitting a stone whose kind is null.
  return _stoneType != nullptr && _stoneType == stone->stoneType();
}

}  // namespace vantrel::game
