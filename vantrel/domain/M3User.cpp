#include "vantrel/domain/M3User.h"

#include "vantrel/domain/M3ChurnBonus.h"

namespace vantrel::domain {

M3User::M3User() : _m3ChurnBonus(std::make_shared<M3ChurnBonus>()) {}
M3User::~M3User() = default;

}  // namespace vantrel::domain
