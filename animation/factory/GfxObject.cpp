/*
 * Wraps byte vectors as in-memory inputs for BaseFactory to read; each call replaces the stream
 * held before.
 */
#include "animation/factory/GfxObject.h"

#include "host/zlib/BytesInput.h"

namespace rig::factory {

void GfxObject::skeletonDataFromAmf(std::vector<std::uint8_t> bytes) {
  skeletonData = std::make_shared<host::zlib::BytesInput>(std::move(bytes));
}

void GfxObject::textureDataFromAmf(std::vector<std::uint8_t> bytes) {
  textureData = std::make_shared<host::zlib::BytesInput>(std::move(bytes));
}

}  // namespace rig::factory
