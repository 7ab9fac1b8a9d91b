#include "vantrel/domain/M3ChurnBonus.h"

namespace vantrel::domain {

M3ChurnBonus::M3ChurnBonus() = default;
M3ChurnBonus::~M3ChurnBonus() = default;

}  // namespace vantrel::domain
