/*
 * Defines the defaulted constructor and destructor; the starting values stand in the header.
 */
#include "vantrel/game/timeline/replay/PlayReplayParams.h"

namespace vantrel::game::timeline::replay {

PlayReplayParams::PlayReplayParams() = default;
PlayReplayParams::~PlayReplayParams() = default;

}  // namespace vantrel::game::timeline::replay
