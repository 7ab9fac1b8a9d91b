#include "pollek/configurations/PollekGameConstants.h"

#include "vantrel/game/StoneType.h"

namespace pollek::configurations {

using vantrel::game::StoneType;

PollekGameConstants::PollekGameConstants() { initStoneTypeParams(); }

PollekGameConstants::~PollekGameConstants() = default;

void PollekGameConstants::initStoneTypeParams() {
  for (const StoneType* t : {StoneType::SWIRL, StoneType::INKWELL, StoneType::CRAFT_DESTROYED, StoneType::CRAFT,
                             StoneType::MOTION, StoneType::PLATFORM_LEVER, StoneType::PLATFORM_BTN, StoneType::HORN,
                             StoneType::FLOWER})
    t->waitForExplosion = true;

  StoneType::FLOWER->unlockFallDelay = 0.52f;
  StoneType::HORN->unlockFallDelay = 0.5f;
  StoneType::PLATFORM_BTN->unlockFallDelay = 1.2f;
  for (const StoneType* t : {StoneType::MOTION, StoneType::CRAFT, StoneType::CRAFT_DESTROYED, StoneType::MILK})
    t->unlockFallDelay = 0.3f;
  StoneType::SWIRL->unlockFallDelay = 1.2f;
  for (const StoneType* t :
       {StoneType::RUNE_ANY, StoneType::RUNE_CLAW, StoneType::RUNE_BALL, StoneType::RUNE_EYE, StoneType::RUNE_PAW})
    t->unlockFallDelay = 1.3f;
  StoneType::INKWELL->unlockFallDelay = 0.5f;
}

}  // namespace pollek::configurations
