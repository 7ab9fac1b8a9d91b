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
  // Renders as render does (events on, not forced) and keeps the list's
  // look (_lookKept) where the walk, with the changes told during it, saw
  // every child that is in the list at its end waiting.
  void renderKeepingLook(float time);
  // Walks the list without rendering: whether no child is active, and the
  // earliest wake of the others; kept as the look when so.
  bool lookAtWaiting(float& due);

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

  // --- The kept look at the waiting children (the roots') ---
  // While _lookKept, no child of the list is active and none renders at a
  // time before _lookDue (at most the earliest wake of the children). A walk
  // of the roots' clock sets it; the children's WaitField changes and the
  // links keep it (an active child drops it, an earlier wake lowers the due
  // time, a later or no wake of the child that gave the due time drops it);
  // an unlinked child drops it where its wake was the due time, and leaves
  // it as it is otherwise.
  bool _lookKept = false;
  float _lookDue = 0;
  // A child of this list changed (its wake was `was`), or joined it (NaN).
  void _lookTold(const Animation& child, float was) {
    if (child._active)
      _lookKept = false;
    else if (child._wake < _lookDue)
      _lookDue = child._wake;
    else if (was == _lookDue && !(child._wake == _lookDue))
      _lookKept = false;  // the earliest wake moved on: looked at again when next asked
  }

  // --- The kept walk plan of a root (renderKeepingLook) ---
  // Counts what can change which children a walk renders and the due times
  // it hands around: links, unlinks, teardown and the children's WaitFields.
  std::uint64_t _listChanges = 0;
  // Recorded by a walk during which nothing changed (as was the walk before
  // it): the children it rendered and the due time it held before each (at
  // most MOST). While the list has not changed since, a walk before the
  // due time renders those children with those due times and leaves the
  // waiting ones unvisited; a change told during one of its renders, or a
  // render that moved the due time, sends the walk back to the list from
  // that child's next.
  struct WalkPlan {
    static constexpr int MOST = 8;
    Animation* renders[MOST] = {};
    float dueBefore[MOST] = {};
    int count = 0;
    // The earliest wake of the children not rendered.
    float due = 0;
    float time = 0;
    // _listChanges when made; any other value where there is no plan.
    std::uint64_t changes = ~std::uint64_t{0};
  };
  WalkPlan _plan;
  // The last walk changed nothing: the next one records the plan.
  bool _recordNext = false;

  // An owned call's join and leave (OwnedCall), for a list that does not
  // place its children by start and has no parent (a root). The join is
  // add's for a child that is in no list, not paused and enabled: due its
  // delay after the list's time, last in the list. The leave is _remove's,
  // but the list hold goes at once: outside a clock step no walk of a root
  // is under way, and the owner still holds the call.
  void _appendOwned(Animation* child, std::shared_ptr<Animation> hold);
  // With `rejoin` the hold stays with the child, for its join again.
  void _unlinkOwned(Animation* child, bool rejoin = false);

 protected:
  // Unlinks a child; its list hold goes to the end of the step.
  void _unlink(Animation* child);
  // The unlink without the hold.
  void _unlinkLinks(Animation* child);

 private:
  // The list walk that records the plan (kept where nothing changed
  // during it); the walk's due time.
  float _walkRecording(float time);
  // The planned walk: null when done, else the child the walk goes on
  // from; _lookDue is the walk's due time there.
  Animation* _walkPlanned(float time);
  // One child's render in a look-keeping walk, `due` handed to the list.
  void _renderWalked(Animation* child, Animation* next, float time, float due);
};

using SimpleTimelinePtr = std::shared_ptr<SimpleTimeline>;

}  // namespace tween::core
