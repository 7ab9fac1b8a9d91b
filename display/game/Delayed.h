#pragma once
#include <cstdint>
#include <memory>
#include <vector>
#ifdef M3_KEPT_CALLS_CHECK
#include <cstdio>
#include <cstdlib>
#endif

#include "display/tween/OwnedCall.h"
#include "display/tween/RepeatTween.h"
#include "foundation/memory/Recycler.h"

namespace vantrel::game {

// Runs a piece of code later on the tween clock, cancels every pending call
// of a callback, stops every tween of an object. No state of its own: a
// pending call is a delayed call of the tween engine whose target is the
// callback, so a callback made afresh from the same method and object
// cancels it.
class Delayed {
 public:
  using Callback0 = foundation::Callback<void()>;

  static void call0(float delay, Callback0 callback) { tween::RepeatTween::delayedCall(delay, std::move(callback)); }
  static void call0Simple(float delay, Callback0 callback) { call0(delay, std::move(callback)); }
  // The arguments are captured now.
  template <class A>
  static void call1(float delay, foundation::Callback<void(A)> callback, A a) {
    tween::RepeatTween::delayedCall1<A>(delay, std::move(callback), std::move(a));
  }
  template <class A, class B>
  static void call2(float delay, foundation::Callback<void(A, B)> callback, A a, B b) {
    tween::RepeatTween::delayedCall2<A, B>(delay, std::move(callback), std::move(a), std::move(b));
  }
  template <class A, class B, class C>
  static void call3(float delay, foundation::Callback<void(A, B, C)> callback, A a, B b, C c) {
    tween::RepeatTween::delayedCall3<A, B, C>(delay, std::move(callback), std::move(a), std::move(b), std::move(c));
  }
  static void killCallsTo(const Callback0& callback) { tween::RepeatTween::killDelayedCallsTo(callback); }
  template <class A>
  static void killCallsTo1(const foundation::Callback<void(A)>& callback) {
    tween::RepeatTween::killDelayedCallsTo1<A>(callback);
  }
  template <class A, class B>
  static void killCallsTo2(const foundation::Callback<void(A, B)>& callback) {
    tween::RepeatTween::killDelayedCallsTo2<A, B>(callback);
  }
  template <class A, class B, class C>
  static void killCallsTo3(const foundation::Callback<void(A, B, C)>& callback) {
    tween::RepeatTween::killDelayedCallsTo3<A, B, C>(callback);
  }
  // Every tween of the target, active or not.
  static void killTweensOf(const tween::TweenTarget& target) { tween::RepeatTween::killTweensOf(target, false, nullptr); }

  // The engine's delayed calls of a few callbacks of one owner, each given a
  // slot, that the owner both makes and cancels: a cancel of a slot with no
  // call made since its last cancel has nothing to find and returns at once
  // (timers are stopped and started on every move, mostly with nothing
  // waiting). Every call to such a target, by whichever callback object
  // names it, must be made here; a cancel elsewhere only leaves a slot to be
  // looked up once more.
  class Kept {
   public:
    void call0(unsigned slot, float delay, const Callback0& callback) {
      _made |= bit(slot);
      Delayed::call0(delay, callback);
    }
    template <class A>
    void call1(unsigned slot, float delay, const foundation::Callback<void(A)>& callback, A a) {
      _made |= bit(slot);
      Delayed::call1<A>(delay, callback, std::move(a));
    }
    void kill(unsigned slot, const Callback0& callback) {
      if (taken(slot))
        killCallsTo(callback);
      else
        nothingWaits(callback);
    }
    template <class A>
    void kill1(unsigned slot, const foundation::Callback<void(A)>& callback) {
      if (taken(slot))
        killCallsTo1<A>(callback);
      else
        nothingWaits(callback);
    }
    bool mayWait(unsigned slot) const { return (_made & bit(slot)) != 0; }

   private:
    static std::uint32_t bit(unsigned slot) { return std::uint32_t{1} << slot; }
    bool taken(unsigned slot) {
      const bool made = mayWait(slot);
      _made &= ~bit(slot);
      return made;
    }
    template <class Sig>
    static void nothingWaits([[maybe_unused]] const foundation::Callback<Sig>& callback) {
#ifdef M3_KEPT_CALLS_CHECK
      if (!tween::RepeatTween::getTweensOf(tween::TweenTarget::borrowing(callback), false).empty()) {
        std::fprintf(stderr, "kept delayed calls: a cancel passed over a waiting call\n");
        std::abort();
      }
#endif
    }
    std::uint32_t _made = 0;
  };

  // Calls of one callback that its owner cancels itself (killCallsTo does
  // not see them): each waits and fires as call0's would, without the
  // engine's lookup, and is used again once done.
  class Owned {
   public:
    // The first call is made with the owner (a board's set-up), not with
    // the first wait, which may come in a move.
    explicit Owned(Callback0 callback) : _callback(std::move(callback)) {
      _calls.push_back(tween::OwnedCall::create(_callback));
    }
    ~Owned() { cancel(); }
    Owned(const Owned&) = delete;
    Owned& operator=(const Owned&) = delete;

    void call(float delay) {
      // Free: neither waiting nor kept by the step that fired it (the one
      // firing now is taken again from its own callback).
      for (const auto& c : _calls)
        if (c->free(c.use_count())) {
          c->start(delay);
          return;
        }
      _calls.push_back(tween::OwnedCall::create(_callback));
      _calls.back()->start(delay);
    }
    void cancel() {
      for (const auto& c : _calls) c->cancel();
    }
    // cancel() and call(delay) in one: a call that waits alone moves to its
    // new due time (outside a clock step), where the two would place one.
    void restart(float delay) {
      tween::OwnedCall* alone = nullptr;
      int waiting = 0;
      for (const auto& c : _calls)
        if (c->waiting()) {
          alone = c.get();
          ++waiting;
        }
      if (waiting == 1 && alone->restart(delay)) return;
      cancel();
      call(delay);
    }

   private:
    Callback0 _callback;
    // Recycled room: the owners are made again with each level.
    std::vector<std::shared_ptr<tween::OwnedCall>,
                foundation::memory::RecyclingAllocator<std::shared_ptr<tween::OwnedCall>>>
        _calls;
  };
};

}  // namespace vantrel::game
