#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "animation/objects/amfReader/BaseAmfReader.h"

namespace rig::objects {
class RigData;
class ArmatureData;
class AnimationData;
class Timeline;
}  // namespace rig::objects

namespace rig::objects::amfReader::skeleton {

class TransformReader;
class ColorTransformReader;

// Reads a skeleton file's root and finishes the data once the last byte is
// read: frame counts become milliseconds, frames get positions, last-frame
// durations and hidden-bone lists, and global frames are made local.
class SkeletonRootReader : public BaseAmfReader {
 public:
  explicit SkeletonRootReader(AmfReader* reader);
  ~SkeletonRootReader() override;
  SkeletonRootReader(const SkeletonRootReader&) = delete;
  SkeletonRootReader& operator=(const SkeletonRootReader&) = delete;

  void onKeyFound(const std::string& key) override;
  void onArrayFound(std::int32_t length) override;
  // The finished data; a frame rate that is missing or not above 0 is
  // refused (every duration is divided by it).
  std::shared_ptr<RigData> getData();
  void applyFrameRate(ArmatureData& armature);

  static void calcLastFrameDuration(AnimationData& animation);
  // Frame positions from the durations; a timeline past 32 bits of
  // milliseconds is refused.
  static void parseTimeline(Timeline& timeline);

  // The parse's one transform reader and colour reader, shared by the node
  // readers; set while a root reader exists.
  static TransformReader* TRASFORM_READER;
  static ColorTransformReader* COLOR_TRASFORM_READER;

 private:
  std::string _version;
  std::int32_t _frameRate = 0;
  std::shared_ptr<RigData> _data;
  bool _isGlobal = true;
  bool _listComing = false;
  std::unique_ptr<TransformReader> _transformReader;
  std::unique_ptr<ColorTransformReader> _colorReader;
};

}  // namespace rig::objects::amfReader::skeleton
