#pragma once
#include <map>
#include <memory>

#include "foundation/Object.h"

namespace host::engine {
class Texture;
}

namespace lumen::textures {

// One reference-counted holder per native texture, shared by every
// concrete texture made from it; the last release frees the native texture.
// An object, so that a loaded picture travels as a loader's content.
class NativeTextureWrapper : public foundation::Object {
 public:
  NativeTextureWrapper(std::shared_ptr<host::engine::Texture> mainTex, std::shared_ptr<host::engine::Texture> alphaTex);

  static std::shared_ptr<NativeTextureWrapper> getTextureWrapper(const std::shared_ptr<host::engine::Texture>& mainTex,
                                                                 const std::shared_ptr<host::engine::Texture>& alphaTex = nullptr);
  static void destroyAllTextures();
  static std::size_t cachedCount();

  void dispose();

  const std::shared_ptr<host::engine::Texture>& mainTex() const { return mMainTex; }
  const std::shared_ptr<host::engine::Texture>& alphaTex() const { return mAlphaTex; }
  int useCount() const { return mUseCount; }

  bool flipY = false;
  bool splitAlphaMode = false;

 private:
  static std::map<host::engine::Texture*, std::shared_ptr<NativeTextureWrapper>>& textureCache();

  std::shared_ptr<host::engine::Texture> mMainTex;
  std::shared_ptr<host::engine::Texture> mAlphaTex;
  int mUseCount = 0;
};

}  // namespace lumen::textures
