#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace rig::utils {

// What a set of animations of one armature touches: how many slots, how many
// displays in all, and which displays of each slot.
class PartialAnimationData {
 public:
  std::int32_t bonesCount = 0;
  std::int32_t totalObjectCount = 0;
  std::map<std::string, std::vector<bool>> avaliableDisplayObject;
};

}  // namespace rig::utils
