/*
 * Gets the texture out of a loaded value, trying the bare wrapper before the content box, and
 * makes a short text of other values for logs.
 */
#include "vantrel/loader/LoadedPicture.h"

#include "animation/textures/NativeTextureContent.h"
#include "display/textures/NativeTextureWrapper.h"

namespace vantrel::loader {

std::shared_ptr<lumen::textures::NativeTextureWrapper> LoadedPicture::nativeTexture(const foundation::Value& item) {
  if (auto native = item.as<lumen::textures::NativeTextureWrapper>()) return native;
  if (auto content = item.as<rig::textures::NativeTextureContent>()) return content->wrapper;
  return nullptr;
}

std::string LoadedPicture::describe(const foundation::Value& item) {
  constexpr std::size_t MAX = 80;
  std::string text = item.toString();
  // 80 bytes stay whole; 81 become 80 plus three dots.
  if (text.size() > MAX) text = text.substr(0, MAX) + "...";
  return text;
}

}  // namespace vantrel::loader
