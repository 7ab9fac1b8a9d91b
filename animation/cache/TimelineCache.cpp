/*
 * Empties a slot's frame list and sizes it for a new recording.
 */
#include "animation/cache/TimelineCache.h"

namespace rig::cache {

void TimelineCache::initChacheList(std::size_t length) {
  // Without this, resize would keep the old frames in the places that remain.
  frameCacheList.clear();
  frameCacheList.resize(length);
}

}  // namespace rig::cache
