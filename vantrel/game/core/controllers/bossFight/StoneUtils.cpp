/*
 * Writes a thrown blocker's settings onto a stone and its cell and clears layers that may not
 * stand beside the new kind or layer. The order in updateParams matters, because later steps judge
 * the stone by the kind the earlier ones left. Settings that are not set are skipped, and a null
 * cell skips ink and ice.
 */
#include "vantrel/game/core/controllers/bossFight/StoneUtils.h"

#include "vantrel/game/CompactBoard.h"
#include "vantrel/game/GameCell.h"
#include "vantrel/game/GameStone.h"
#include "vantrel/game/StoneType.h"
#include "vantrel/game/core/controllers/bossFight/BossBlockerData.h"

namespace vantrel::game::core::controllers::bossFight {

void StoneUtils::setRegularTypeIfNeed(GameStone& stone) {
  if (!StoneType::isRegular(stone.stoneType())) stone.stoneType(StoneType::RED);
}

bool StoneUtils::isNotInteractionWithInkElement(const StoneType* type) {
  return type == StoneType::FISH || type == StoneType::WATER || type == StoneType::PLATE;
}

bool StoneUtils::isNotInteractionWithSand(const StoneType* type) {
  return type == StoneType::FISH || type == StoneType::PLATE || type == StoneType::WATER || type == StoneType::LOCK ||
         type == StoneType::HORN || type == StoneType::RUNE_ANY || (type && StoneType::isRune(type));
}

bool StoneUtils::isNotInteractionWithInk(const StoneType* type) {
  return type == StoneType::FISH || type == StoneType::WATER || type == StoneType::CHEST || type == StoneType::INKWELL;
}

void StoneUtils::updateParams(GameStone& stone, GameCell* cell, const BossBlockerDataParams& p) {
  // Layers and levels by plain assignment below: the cells' boards hear of it.
  if (cell != nullptr) CompactBoard::valuesWritten(*cell);
  if (const GameCell* at = stone.standingIn(); at != nullptr && at != cell) CompactBoard::valuesWritten(*at);
  if (p.isSet_level()) stone.setLevel(p.getLevel());
  if (p.isSet_regularOnly()) setRegularTypeIfNeed(stone);

  if (p.isSet_stoneType()) {
    const StoneType* kind = p.getStoneType();
    const StoneType* current = stone.stoneType();
    // RANDOM does not replace every kind. A regular or empty stone gives way, an inkwell or ghost
    // does so along with an effect, and a fish, water or plate also does when an ink element above
    // 0 comes too.
    if (kind == StoneType::RANDOM) {
      const bool inkElement = p.isSet_inkElementLevel() && p.inkElementLevel() > 0;
      bool becomes = false;
      if (inkElement && (current == StoneType::EMPTY || isNotInteractionWithInkElement(current))) {
        becomes = true;
      } else {
        becomes = ((current == StoneType::INKWELL || current == StoneType::GHOST) && p.isSet_effect()) ||
                  StoneType::isRegular(current) || current == StoneType::EMPTY;
      }
      if (becomes) stone.stoneType(StoneType::RANDOM);
    } else {
      if (stone.isSand() && isNotInteractionWithSand(kind)) stone.sandLevel = 0;
      if (cell && cell->hasInk() && isNotInteractionWithInk(kind)) cell->inkLevel = 0;
      if (isNotInteractionWithInkElement(kind)) stone.inkElementLevel = 0;
      stone.stoneType(kind);
    }
  }

  if (p.isSet_sandLevel()) {
    // Sand wins over what is there: sand 2 on a fish makes it RANDOM without amber or ink element,
    // then sandLevel becomes 2. A setting of 0 just removes the sand.
    if (p.sandLevel() != 0) {
      if (isNotInteractionWithSand(stone.stoneType())) {
        stone.stoneType(StoneType::RANDOM);
        stone.amberLevel = 0;
        stone.inkElementLevel = 0;
      } else if (stone.isAmber()) {
        stone.amberLevel = 0;
      } else if (stone.isInkElement()) {
        stone.inkElementLevel = 0;
      }
    }
    stone.sandLevel = p.sandLevel();
  }

  // Judged by the kind the steps above left, so a fish that sand has just turned RANDOM can take
  // ink.
  if (p.isSet_inkLevel() && cell && !isNotInteractionWithInk(stone.stoneType())) cell->inkLevel = p.inkLevel();

  // Amber beats sand thrown with it: for sand 2 and amber 1, the sand written above returns to 0
  // and amber becomes 1 below.
  if (p.isSet_amberLevel() && p.amberLevel() != 0) stone.sandLevel = 0;

  if (p.isSet_inkElementLevel()) {
    if (p.inkElementLevel() > 0) stone.sandLevel = 0;
    if (isNotInteractionWithInkElement(stone.stoneType())) stone.stoneType(StoneType::RANDOM);
  }

  if (p.isSet_netLevel()) stone.netLevel = p.netLevel();
  if (p.isSet_amberLevel()) stone.amberLevel = p.amberLevel();
  if (p.isSet_inkElementLevel()) stone.inkElementLevel = p.inkElementLevel();
  if (p.isSet_mark()) stone.mark = p.getMark();
  if (p.isSet_effect()) stone.effect(p.getEffect());
  // Written again after the effect, so the requested level stands even if setting the effect
  // touches the level.
  if (p.isSet_effect() && p.isSet_level()) stone.setLevel(p.getLevel());

  // Ice is only ever raised: with a setting of 2, a cell at 1 goes to 2 and a cell at 3 keeps 3.
  if (p.isSet_setIceLevel() && cell && cell->iceLevel < p.setIceLevel()) cell->iceLevel = p.setIceLevel();
}

}  // namespace vantrel::game::core::controllers::bossFight
