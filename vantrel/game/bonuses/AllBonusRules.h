#pragma once
#include <memory>
#include <vector>

namespace vantrel::game::bonuses {

class BonusBase;

// The bonus-pair rules in the order they are asked: the first that accepts
// a pair builds it.
std::vector<std::shared_ptr<BonusBase>> createBonusRules();

}  // namespace vantrel::game::bonuses
