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
#include "foundation/memory/BlockBytes.h"
#include "foundation/memory/IdleBlocks.h"
#include "display/tween/core/AnimationVars.h"
#include "foundation/memory/Recycler.h"

namespace tween {

namespace {

using foundation::memory::AskedBytes;
using foundation::memory::AskingAllocator;
using foundation::memory::sharedBlockBytes;

// A settings map's node, as the recycling allocator takes it.
std::size_t settingNode() {
  using Setting = core::AnimationVars::Setting;
  std::map<std::string, Setting, std::less<>, AskingAllocator<std::pair<const std::string, Setting>>> settings;
  try {
    settings.emplace(std::string(), Setting());
  } catch (const AskedBytes& asked) {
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
      sharedBlockBytes<Tween>(Tokens::token(), TweenTarget(), 0.f, core::AnimationVarsPtr()),
      sharedBlockBytes<TweenTimeline>(Tokens::token()),
      sharedBlockBytes<RepeatTween>(Tokens::token(), TweenTarget(), 0.f, core::AnimationVarsPtr()),
      sharedBlockBytes<TweenVars>(),
      // A timeline's or call's own settings, made when it is given none.
      sharedBlockBytes<core::AnimationVars>(),
      // One end value, as a tween of one property holds it.
      sizeof(core::AnimationVars::PropList::value_type),
      settingNode(),
  };
  return made;
}

}  // namespace

void keepIdleBlocks(std::size_t count) { foundation::memory::keepIdleBlocks(sizes(), count); }

}  // namespace tween
