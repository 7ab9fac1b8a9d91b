#include "vantrel/game/BonusProcessor.h"

#include "inject/reflection/ClassBuilder.h"

namespace vantrel::game {

BonusProcessor::~BonusProcessor() = default;

INJECT_EXTERNAL_CLASS(BonusProcessor, "com.tramlo.vantrel.game.BonusProcessor", nullptr, nullptr);

}  // namespace vantrel::game
