/*
 * Gives the process-wide layer counts their storage, each starting at zero held.
 */
#include "vantrel/game/LayerTally.h"

namespace vantrel::game {

LayerTally inkTally;
LayerTally inkElementTally;
LayerTally runeEscapeTally;
LayerTally climbDataTally;
LayerTally climbShownTally;
LayerTally sandTally;
LayerTally markTally;

}  // namespace vantrel::game
