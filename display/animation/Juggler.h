#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include "display/animation/IAnimatable.h"

namespace lumen::animation {

// Advances every registered animatable once per frame. Removal nulls the
// slot; the list is compacted once per advance. The stage's frame loop runs
// update() in the late step; current() is the juggler of the running display
// list (none until one is installed).
class Juggler {
 public:
  Juggler();
  ~Juggler();
  Juggler(const Juggler&) = delete;
  Juggler& operator=(const Juggler&) = delete;

  static Juggler* current() { return _current; }
  static void setCurrent(Juggler* juggler) { _current = juggler; }

  // Ignored when null or already present.
  void add(IAnimatable* object);
  void remove(IAnimatable* object);
  bool contains(IAnimatable* object) const;
  // Moves whenever an object joins or leaves: what contains answered holds
  // until it does.
  std::uint64_t membership() const { return mMembership; }
  float elapsedTime() const { return mElapsedTime; }
  // The same sum in double precision: a float's step grows too coarse to
  // time anything once a session has run for hours.
  double totalTime() const { return mTotalTime; }
  void disable() { mEnabled = false; }
  bool enabled() const { return mEnabled; }
  void purge();
  std::size_t size() const { return mObjects.size(); }
  // The slot of the i-th animatable (null once removed, until the next pass).
  IAnimatable* at(std::size_t i) const { return mObjects[i]; }
  // What `count` passes add to the clock's own sums, for a caller that
  // advanced every animatable itself (none joining or leaving).
  void countPasses(float time, int count) {
    for (int i = 0; i < count; ++i) {
      mElapsedTime += time;
      mTotalTime += time;
    }
  }

  // The late step: the frame time scaled by the global time scale, with the
  // failure rule (an advance that threw clears the list and disables the
  // juggler in the next frame).
  void update(float frameTime);

  // One pass over the animatables with an already scaled time. An object
  // added during the pass first runs in the next one; one removed during the
  // pass is skipped when its slot comes.
  void advanceTime(float time);

 private:
  // Read and set around every display frame: inline, not behind a call.
  static inline Juggler* _current = nullptr;

  float mElapsedTime = 0;
  double mTotalTime = 0;
  std::vector<IAnimatable*> mObjects;
  bool mTickSuccess = true;
  int mI = -1;
  bool mEnabled = true;
  std::uint64_t mMembership = 0;
};

}  // namespace lumen::animation
