/*
 * Defines the degree and radian factors, computed in double and then narrowed to float.
 */
#include "animation/utils/ConstValues.h"

#include <numbers>

namespace rig::utils {

const float ConstValues::ANGLE_TO_RADIAN = static_cast<float>(std::numbers::pi / 180);
const float ConstValues::RADIAN_TO_ANGLE = static_cast<float>(180 / std::numbers::pi);

}  // namespace rig::utils
