/*
 * Stores a type with its integer weight; a percentage of 0.0009 becomes 0.
 */
#include "vantrel/domain/BehaviorData.h"

namespace vantrel::domain {

BehaviorData::BehaviorData(int type, double percent) : _type(type), _percent(static_cast<int>(percent * 1000)) {}

BehaviorData::~BehaviorData() = default;

}  // namespace vantrel::domain
