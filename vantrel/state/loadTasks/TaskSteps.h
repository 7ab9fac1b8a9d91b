#pragma once
#include <string>

namespace vantrel::state::loadTasks {

// The first load's stuck-state watch: restarted by every sign of life.
void restartStuckTimer();
// A start-up step for the load statistics.
void recordStep(const std::string& step);
// The core loader's resource loader drops its queues before a switch.
void clearCoreLoader();

}  // namespace vantrel::state::loadTasks
