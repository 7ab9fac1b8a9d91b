#pragma once
#include <cstdint>
#include "display/tween/core/Animation.h"

namespace tween::core {

// A timeline: an animation whose children form an intrusive doubly linked
// list (no allocation to add or remove). The two root timelines are of this
// class.
class SimpleTimeline : public Animation {
 public:
  explicit SimpleTimeline(Token t, AnimationVarsPtr vars = nullptr);
  ~SimpleTimeline() override;

  void render(float time, bool suppressEvents, bool force) override;
  // Renders as render does and tells whether no child rendered; then `due`
  // is the earliest start of the children that are not paused (none is
  // active), as the tween clock's look at a waiting root takes it.
  bool renderLooking(float time, bool suppressEvents, bool force, float& due);

  virtual SimpleTimeline& insert(const AnimationPtr& child, float position = 0);
  virtual SimpleTimeline& add(const AnimationPtr& child, float position);
  virtual SimpleTimeline& addStagger(const AnimationPtr& child, float position, const std::string& align = "normal",
                                     float stagger = 0);
  virtual SimpleTimeline& _remove(Animation* child, bool skipDisable);
  virtual float rawTime();

  bool autoRemoveChildren = false;
  bool smoothChildTiming = false;
  bool _sortChildren = false;
  Animation* _first = nullptr;
  Animation* _last = nullptr;
  // The children rendered by any timeline; counted in the test build only
  // (M3_TWEEN_WAIT_CHECK, M3_TWEEN_STEP_CHECK), where the tween clock's
  // passed and skipped steps are played.
  static inline std::uint64_t childRenders = 0;

 protected:
  // Unlinks a child; its list hold goes to the end of the step.
  void _unlink(Animation* child);
};

using SimpleTimelinePtr = std::shared_ptr<SimpleTimeline>;

}  // namespace tween::core
