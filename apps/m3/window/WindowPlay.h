#pragma once
#include <iosfwd>

#include "apps/m3/Cli.h"

namespace m3 {

// `m3 play --window`: the level's board in a window, played by mouse; the
// timeline runs on the display clock and the views follow the model.
// Exit codes as the command line's: 0 done, 1 no display or bad content.
int runWindowPlay(const Cli::WindowOptions& options, std::ostream& out, std::ostream& err);

}  // namespace m3
