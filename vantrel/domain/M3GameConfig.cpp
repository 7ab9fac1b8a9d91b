#include "vantrel/domain/M3GameConfig.h"

namespace vantrel::domain {

M3GameConfig::M3GameConfig() = default;
M3GameConfig::~M3GameConfig() = default;

}  // namespace vantrel::domain
