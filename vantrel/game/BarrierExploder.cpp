#include "vantrel/game/BarrierExploder.h"

#include "inject/reflection/ClassBuilder.h"

namespace vantrel::game {

BarrierExploder::BarrierExploder() = default;
BarrierExploder::~BarrierExploder() = default;

INJECT_EXTERNAL_CLASS(BarrierExploder, "com.tramlo.vantrel.game.BarrierExploder", nullptr, nullptr).ctor<>();

}  // namespace vantrel::game
