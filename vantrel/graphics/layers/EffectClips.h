#pragma once
#include <memory>
#include <string>

namespace rig::fast {
class FastArmature;
}
namespace vantrel::graphics::pools {
class EffectAnimation;
}

namespace vantrel::graphics::layers {

// A clip of the effects pool for a board layer's item, or null without a
// word when the pool configuration has no such id: headless play loads no
// graphics, and its layers keep their bookkeeping without pictures.
std::shared_ptr<pools::EffectAnimation> takeEffectClip(const std::string& id, bool loop);
// The fast armature a clip plays, or null.
rig::fast::FastArmature* fastArmatureOf(const pools::EffectAnimation* clip);

}  // namespace vantrel::graphics::layers
