#include "vantrel/game/LayerTally.h"

namespace vantrel::game {

LayerTally inkTally;
LayerTally inkElementTally;
LayerTally runeEscapeTally;

}  // namespace vantrel::game
