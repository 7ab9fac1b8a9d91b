#include "pollek/game/PollekBonusCollector.h"

#include <memory>

#include "inject/reflection/ClassBuilder.h"
#include "vantrel/game/StoneEffect.h"
#include "vantrel/game/collectorCheckers/FiveLineChecker.h"
#include "vantrel/game/collectorCheckers/HorizontalLineChecker.h"
#include "vantrel/game/collectorCheckers/LChecker.h"
#include "vantrel/game/collectorCheckers/NoneChecker.h"
#include "vantrel/game/collectorCheckers/SixLineChecker.h"
#include "vantrel/game/collectorCheckers/SquareChecker.h"
#include "vantrel/game/collectorCheckers/TChecker.h"
#include "vantrel/game/collectorCheckers/VerticalLineChecker.h"

namespace pollek::game {

using namespace vantrel::game::collectorCheckers;
using vantrel::game::StoneEffect;

INJECT_EXTERNAL_CLASS(PollekBonusCollector, "com.tramlo.pollek.game.PollekBonusCollector",
                      "com.tramlo.vantrel.game.BonusCollector", nullptr)
    .ctor<>();

void PollekBonusCollector::setupEffectsCheckers() {
  _effectsCheckers.reserve(_effectsCheckers.size() + 8);
  _effectsCheckers.push_back(std::make_unique<NoneChecker>(StoneEffect::NONE));
  _effectsCheckers.push_back(std::make_unique<SixLineChecker>(StoneEffect::ICE_CREAM));
  _effectsCheckers.push_back(std::make_unique<FiveLineChecker>(StoneEffect::SUPER));
  _effectsCheckers.push_back(std::make_unique<LChecker>(StoneEffect::DIAGONAL));
  _effectsCheckers.push_back(std::make_unique<TChecker>(StoneEffect::BOMB));
  _effectsCheckers.push_back(std::make_unique<HorizontalLineChecker>(StoneEffect::HORIZONTAL));
  _effectsCheckers.push_back(std::make_unique<VerticalLineChecker>(StoneEffect::VERTICAL));
  _effectsCheckers.push_back(std::make_unique<SquareChecker>(StoneEffect::SQUARE));
}

}  // namespace pollek::game
