/*
 * Binds a native texture to the material that draws it. The constructor sets up the shared
 * material of its own MaterialManager from the wrapper, and later material requests go to that
 * manager by blend mode and mask. Disposing releases both the wrapper and the manager.
 */
#include "display/textures/ConcreteTexture.h"

#include "display/core/Lumen.h"
#include "display/display/MaterialManager.h"
#include "display/textures/NativeTextureWrapper.h"
#include "foundation/errors/IllegalOperationError.h"
#include "host/engine/Material.h"
#include "host/engine/Shader.h"
#include "host/engine/Texture.h"

namespace lumen::textures {

// Needs a non-null wrapper. The parameter has been moved from by the time mNative is set, so
// mNative and the body read _texture, which is declared first.
ConcreteTexture::ConcreteTexture(std::shared_ptr<NativeTextureWrapper> texture)
    : _texture(std::move(texture)), mNative(_texture->mainTex()) {
  _alphaMode = _texture->splitAlphaMode;
  mMaterialManager = std::make_unique<MaterialManager>(core::Lumen::SHADER_NORMAL);
  _material = mMaterialManager->getSharedMaterial();
  _material->setMainTexture(_texture->mainTex());
  if (_alphaMode) {
    _material->setTexture("_AlphaTex", _texture->alphaTex());
    _material->enableKeyword("SPLIT_ALPHA");
  }
  // A y scale of -1 mirrors v for pixels stored top row first, as the software ATF decoder makes
  // them. flipY is read only here, so it must be set before construction.
  if (_texture->flipY) _material->setTextureScale("_MainTex", host::engine::Vector2{1, -1});
}

ConcreteTexture::~ConcreteTexture() = default;

void ConcreteTexture::dispose() {
  _texture->dispose();
  mMaterialManager->dispose();
}

void ConcreteTexture::backgroundMode() { mMaterialManager->shader(core::Lumen::SHADER_BACKGROUND); }

const LumenTexture::MaterialPtr& ConcreteTexture::getSharedMaterial(std::string_view blendMode) {
  return mMaterialManager->getSharedMaterial(blendMode);
}

const LumenTexture::MaterialPtr& ConcreteTexture::getSharedMaterialForMaskID(std::string_view blendMode, int maskId) {
  return mMaterialManager->getMaterialForMaskID(blendMode, maskId);
}

host::engine::Texture* ConcreteTexture::texture() const { return _texture->mainTex().get(); }

// Sizes come from mNative, not the wrapper, so they can still be read after dispose.
float ConcreteTexture::width() const { return static_cast<float>(mNative->width()); }
float ConcreteTexture::height() const { return static_cast<float>(mNative->height()); }

std::string ConcreteTexture::format() const {
  throw foundation::errors::IllegalOperationError("The method or operation is not implemented.", "ConcreteTexture");
}

}  // namespace lumen::textures
