#include "vantrel/game/core/controllers/bossFight/StoneUtils.h"

#include "vantrel/game/GameCell.h"
#include "vantrel/game/GameStone.h"
#include "vantrel/game/StoneType.h"
#include "vantrel/game/core/controllers/bossFight/BossBlockerData.h"

namespace vantrel::game::core::controllers::bossFight {

void StoneUtils::updateParams(GameStone& stone, GameCell* cell, const BossBlockerDataParams& params) {
  if (params.regularOnly.value_or(false) && !stone.stoneType()->regular) return;
  if (params.stoneType && *params.stoneType) stone.stoneType(*params.stoneType);
  if (params.effect) stone.effect(*params.effect);
  if (params.level) stone.setLevel(*params.level);
  if (params.sand) stone.sandLevel = *params.sand;
  if (params.amber) stone.amberLevel = *params.amber;
  if (params.inkElement) stone.inkElementLevel = *params.inkElement;
  if (params.net) stone.netLevel = *params.net;
  if (params.mark) stone.mark = *params.mark;
  if (!cell) return;
  // A cell takes ink only under a stone that does.
  if (params.ink && stone.stoneType()->regular) cell->inkLevel = *params.ink;
  if (params.ice) cell->iceLevel = *params.ice;
}

}  // namespace vantrel::game::core::controllers::bossFight
