/*
 * Extends the indexed frame array with a bone's name, origin and typed frame access.
 */
#pragma once
#include <memory>
#include <string>

#include "animation/objects/RigTransform.h"
#include "animation/objects/Timeline.h"
#include "animation/objects/TransformFrame.h"
#include "foundation/geom/Point.h"

namespace rig::objects {

// A bone's track in one animation; its frames are TransformFrames.
class TransformTimeline : public Timeline {
 public:
  TransformTimeline();

  void dispose() override;
  // Neither the index nor the type is checked; an unfilled entry gives null.
  TransformFrame* frame(std::size_t i) const { return static_cast<TransformFrame*>(_frameList[i].get()); }

  std::string name;
  bool transformed = false;
  // Points at globalTransform until replaced; writing through it before then would change every
  // track still sharing it.
  std::shared_ptr<RigTransform> originTransform;
  std::shared_ptr<foundation::geom::Point> originPivot;
  float offset = 0;

  static const std::shared_ptr<RigTransform> globalTransform;
};

}  // namespace rig::objects
