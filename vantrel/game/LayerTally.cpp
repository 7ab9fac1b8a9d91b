#include "vantrel/game/LayerTally.h"

namespace vantrel::game {

LayerTally inkTally;
LayerTally inkElementTally;
LayerTally runeEscapeTally;
LayerTally climbDataTally;

}  // namespace vantrel::game
