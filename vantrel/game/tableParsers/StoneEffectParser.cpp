/*
 * Puts the effect named by the key on the stone and applies what some effects bring with them.
 * Milk and flower effects also fix the stone's type, and a swipe is counted for analytics.
 */
#include "vantrel/game/tableParsers/StoneEffectParser.h"

#include <string_view>

#include "vantrel/analytics/CategoryLevels.h"
#include "vantrel/domain/M3Repository.h"
#include "vantrel/game/FieldTable.h"
#include "vantrel/game/GameCell.h"
#include "vantrel/game/GameStone.h"
#include "vantrel/game/StoneEffect.h"
#include "vantrel/game/StoneType.h"
#include "vantrel/game/stonesComponents/RecordReader.h"
#include "vantrel/graphics/StoneFriendManager.h"

namespace vantrel::game::tableParsers {

using stonesComponents::RecordReader;

void StoneEffectParser::parse(FieldTable* /*table*/, GameStone* stone, GameCell* /*cell*/, const std::string& key,
                              const foundation::Value& /*value*/, const foundation::Value& /*cfg*/) {
  if (stone == nullptr) return;
  stone->effect(StoneEffect::getEffect(std::string_view(key)));
  // The effect is read back from the stone, so the branches below follow what the stone really
  // holds.
  const StoneEffect* effect = stone->effect();
  if (effect == StoneEffect::MILK_2 || effect == StoneEffect::MILK_3) {
    // A friend already set is kept, so parsing a second milk key does not draw another one.
    // Generating one needs the repository's friend manager to be in place.
    if (stone->friend_ == nullptr) {
      stone->friend_ = domain::M3Repository::getInstance()->stoneFriendManager()->generateFriend();
    }
    stone->stoneType(StoneType::MILK);
  } else if (StoneEffect::isFlowers(effect)) {
    stone->stoneType(StoneType::FLOWER);
  } else if (effect == StoneEffect::SWIPE) {
    // This is a program-wide count of parsed swipe keys, not a property of the stone.
    ++analytics::CategoryLevels::createdSwipesCount;
  }
}

}  // namespace vantrel::game::tableParsers
