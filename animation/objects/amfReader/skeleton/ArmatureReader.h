/*
 * Declares the reader for one armature element; SkeletonRootReader calls startRead before each
 * element and getArmatureData after it.
 */
#pragma once
#include <memory>
#include <string>

#include "animation/objects/amfReader/BaseAmfReader.h"

namespace rig::objects {
class ArmatureData;
}

namespace rig::objects::amfReader::skeleton {

class ArmatureReader : public BaseAmfReader {
 public:
  static constexpr const char* ARRAY_MODE_BONE = "bone";
  static constexpr const char* ARRAY_MODE_SKIN = "skin";
  static constexpr const char* ARRAY_MODE_ANIMATION = "animation";

  explicit ArmatureReader(AmfReader* reader) : BaseAmfReader(reader) {}

  void startRead();
  void onKeyFound(const std::string& key) override;
  void onArrayFound(std::int32_t length) override;
  // The armature checked, its bones in order and their bind transforms set.
  std::shared_ptr<ArmatureData> getArmatureData(bool isGlobalData);

 private:
  std::shared_ptr<ArmatureData> _data;
  // The key whose array is awaited, one of the ARRAY_MODE names, or empty, in which case
  // onArrayFound reports the array as unexpected.
  std::string _arrayMode;
};

}  // namespace rig::objects::amfReader::skeleton
