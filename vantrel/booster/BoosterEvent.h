#pragma once
#include "vantrel/graphics/events/InteractiveStoneMouseEvent.h"

namespace vantrel::booster {

// The press of a booster ("booster"): its name and the shop item that
// bought it, if any. The board's input events declare it beside the taps.
using BoosterEvent = graphics::events::BoosterEvent;

}  // namespace vantrel::booster
