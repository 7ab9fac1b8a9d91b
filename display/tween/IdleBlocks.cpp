#include "display/tween/IdleBlocks.h"

#include <array>
#include <map>
#include <memory>
#include <string>
#include <utility>

#include "display/tween/RepeatTween.h"
#include "display/tween/Tween.h"
#include "display/tween/TweenTimeline.h"
#include "display/tween/TweenVars.h"
#include "foundation/memory/IdleBlocks.h"
#include "display/tween/core/AnimationVars.h"
#include "foundation/memory/Recycler.h"

namespace tween {

namespace {

// What a container or std::allocate_shared asks of its allocator, learnt
// without making anything: the first allocation throws its size.
struct Asked {
  std::size_t bytes;
};
template <class T>
struct AskingAllocator {
  using value_type = T;
  AskingAllocator() noexcept = default;
  template <class U>
  AskingAllocator(const AskingAllocator<U>&) noexcept {}
  T* allocate(std::size_t n) { throw Asked{n * sizeof(T)}; }
  void deallocate(T*, std::size_t) noexcept {}
  template <class U>
  bool operator==(const AskingAllocator<U>&) const noexcept {
    return true;
  }
};

// The block makeRecycled<T>(args...) takes (a stateless allocator's control
// block is the same size whichever it is).
template <class T, class... A>
std::size_t sharedBlock(A&&... args) {
  try {
    (void)std::allocate_shared<T>(AskingAllocator<T>(), std::forward<A>(args)...);
  } catch (const Asked& asked) {
    return asked.bytes;
  }
  return 0;
}

// A settings map's node, as the recycling allocator takes it.
std::size_t settingNode() {
  using Setting = core::AnimationVars::Setting;
  std::map<std::string, Setting, std::less<>, AskingAllocator<std::pair<const std::string, Setting>>> settings;
  try {
    settings.emplace(std::string(), Setting());
  } catch (const Asked& asked) {
    return asked.bytes;
  }
  return 0;
}

// The factories' pass to the animations' constructors.
struct Tokens : Tween {
  using core::Animation::token;
};

constexpr std::size_t KINDS = 7;

const std::array<std::size_t, KINDS>& sizes() {
  static const std::array<std::size_t, KINDS> made{
      sharedBlock<Tween>(Tokens::token(), TweenTarget(), 0.f, core::AnimationVarsPtr()),
      sharedBlock<TweenTimeline>(Tokens::token()),
      sharedBlock<RepeatTween>(Tokens::token(), TweenTarget(), 0.f, core::AnimationVarsPtr()),
      sharedBlock<TweenVars>(),
      // A timeline's or call's own settings, made when it is given none.
      sharedBlock<core::AnimationVars>(),
      // One end value, as a tween of one property holds it.
      sizeof(core::AnimationVars::PropList::value_type),
      settingNode(),
  };
  return made;
}

}  // namespace

void keepIdleBlocks(std::size_t count) { foundation::memory::keepIdleBlocks(sizes(), count); }

}  // namespace tween
