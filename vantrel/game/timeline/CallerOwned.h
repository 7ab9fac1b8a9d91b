#pragma once

namespace vantrel::game::timeline {

class GameTimeline;

// Said by a caller that holds a share of the timeline for as long as it
// drives the timeline's clock: no frame can then end the timeline's life,
// and GameTimeline::advanceTime takes no share of its own for its frames.
// Kept per thread for a few timelines at a time (past those, a timeline
// takes its own share as before); a timeline forgets it when it goes.
void ownedByCaller(GameTimeline& timeline, bool owned);
bool ownedByCaller(const GameTimeline& timeline);

}  // namespace vantrel::game::timeline
