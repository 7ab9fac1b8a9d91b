/*
 * Shares one wrapper per native texture through a static cache and frees the texture by an
 * explicit use count. getTextureWrapper finds or creates the wrapper and adds one use; each such
 * call needs one dispose to balance it. The cache itself owns a shared pointer, so dropping
 * outside pointers alone frees nothing.
 */
#include "display/textures/NativeTextureWrapper.h"

#include <vector>

#include "host/engine/Texture.h"

namespace lumen::textures {

// splitAlphaMode is declared ahead of the texture members, so it is initialised first and tests
// alphaTex before the move empties it.
NativeTextureWrapper::NativeTextureWrapper(std::shared_ptr<host::engine::Texture> mainTex,
                                           std::shared_ptr<host::engine::Texture> alphaTex)
    : splitAlphaMode(alphaTex != nullptr), mMainTex(std::move(mainTex)), mAlphaTex(std::move(alphaTex)) {}

std::map<host::engine::Texture*, std::shared_ptr<NativeTextureWrapper>>& NativeTextureWrapper::textureCache() {
  static std::map<host::engine::Texture*, std::shared_ptr<NativeTextureWrapper>> cache;
  return cache;
}

std::shared_ptr<NativeTextureWrapper> NativeTextureWrapper::getTextureWrapper(
    const std::shared_ptr<host::engine::Texture>& mainTex, const std::shared_ptr<host::engine::Texture>& alphaTex) {
  auto& cache = textureCache();
  auto it = cache.find(mainTex.get());
  // On a hit the existing wrapper is returned as it was made, and alphaTex is not looked at.
  if (it == cache.end()) it = cache.emplace(mainTex.get(), std::make_shared<NativeTextureWrapper>(mainTex, alphaTex)).first;
  ++it->second->mUseCount;
  return it->second;
}

std::size_t NativeTextureWrapper::cachedCount() { return textureCache().size(); }

void NativeTextureWrapper::dispose() {
  const int before = mUseCount--;
  // Only the step from 1 to 0 releases anything; calls beyond that just lower the count.
  if (before != 1) return;
  auto& cache = textureCache();
  auto it = cache.find(mMainTex.get());
  // Held while it finishes: the cache may hold the last owner.
  std::shared_ptr<NativeTextureWrapper> keep;
  // The entry goes while mMainTex still supplies its key. A wrapper built directly, outside the
  // cache, must not evict another one's entry.
  if (it != cache.end() && it->second.get() == this) {
    keep = it->second;
    cache.erase(it);
  }
  // Run-time textures are destroyed; named (built-in) ones are only let go.
  if (mMainTex && mMainTex->name().empty()) {
    mMainTex->destroy();
    if (splitAlphaMode && mAlphaTex) mAlphaTex->destroy();
  }
  mMainTex.reset();
  mAlphaTex.reset();
}

void NativeTextureWrapper::destroyAllTextures() {
  std::vector<std::shared_ptr<NativeTextureWrapper>> all;
  // Copied first, because dispose erases from the map being walked. Setting the count to 1 then
  // forces the release, however many users remain.
  for (auto& [tex, wrapper] : textureCache()) all.push_back(wrapper);
  for (auto& wrapper : all) {
    wrapper->mUseCount = 1;
    wrapper->dispose();
  }
  textureCache().clear();
}

}  // namespace lumen::textures
