/*
 * Declares the reader that turns one animation element into an AnimationData; ArmatureReader runs
 * one instance over a whole list.
 */
#pragma once
#include <memory>
#include <string>

#include "animation/objects/amfReader/BaseAmfReader.h"

namespace rig::objects {
class AnimationData;
}

namespace rig::objects::amfReader::skeleton {

class AnimationReader : public BaseAmfReader {
 public:
  static constexpr const char* ARRAY_MODE_FRAME = "frame";
  static constexpr const char* ARRAY_MODE_TIMELINE = "timeline";

  explicit AnimationReader(AmfReader* reader) : BaseAmfReader(reader) {}

  // A fresh animation of one frame, played once, easing NaN, auto tween.
  void startRead();
  void onKeyFound(const std::string& key) override;
  void onArrayFound(std::int32_t length) override;
  // The caller keeps this pointer while the reader goes on to the next element, so startRead has
  // to make a new object each time.
  std::shared_ptr<AnimationData> getAnimationData() const { return _data; }

 private:
  std::shared_ptr<AnimationData> _data;
  std::string _arrayMode;
};

}  // namespace rig::objects::amfReader::skeleton
