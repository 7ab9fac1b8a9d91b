/*
 * Hands out copies of one base material, cached by blend mode and, for masked drawing, by blend
 * mode and mask id. The maps are created on the first request that needs them, and a repeated
 * request gets the material made before. Masked copies come from a second base that already
 * carries the stencil comparison. References into the maps stay valid while further entries are
 * added and end when dispose clears them.
 */
#include "display/display/MaterialManager.h"

#include "display/display/BlendMode.h"
#include "host/engine/Material.h"
#include "host/engine/Shader.h"
#include "host/engine/ShaderProperty.h"

using host::engine::Material;
using host::engine::ShaderProperty;

namespace {
constexpr int STENCIL_EQUAL = 3;

void setBlendFactors(Material& material, std::string_view blendMode) {
  const auto factors = lumen::display::BlendMode::getBlendFactors(std::string(blendMode), true);
  material.setInt("SrcMode", factors.first);
  material.setInt("DstMode", factors.second);
}
}  // namespace

MaterialManager::MaterialManager(std::string_view shaderName)
    : mBaseMaterial(Material::create(host::engine::Shader::find(shaderName))) {}

MaterialManager::~MaterialManager() = default;

const MaterialManager::MaterialPtr& MaterialManager::getSharedMaterial(std::string_view blendMode) {
  if (blendMode == "normal") return mBaseMaterial;
  if (!mSharedMaterials) mSharedMaterials = std::make_unique<std::map<std::string, MaterialPtr, std::less<>>>();
  // The std::less<> comparator lets the map be searched with the string_view itself; a std::string
  // key is built on insertion.
  auto it = mSharedMaterials->find(blendMode);
  if (it != mSharedMaterials->end()) return it->second;
  MaterialPtr material = mBaseMaterial->copy();
  setBlendFactors(*material, blendMode);
  return mSharedMaterials->emplace(std::string(blendMode), std::move(material)).first->second;
}

const MaterialManager::MaterialPtr& MaterialManager::getMaterialForMaskID(std::string_view blendMode, int maskId) {
  if (!mMaskMaterials) {
    mMaskMaterials = std::make_unique<std::map<std::string, ByMask, std::less<>>>();
    (*mMaskMaterials)["normal"];
  }
  // The first masked request, whatever its blend mode, makes this base and files it as the
  // "normal" material of that mask id. Asking first for another mode with id 5 therefore leaves
  // two entries, "normal" with 5 and that mode with 5, and maskCount gives 2.
  if (!mBaseMaskMaterial) {
    mBaseMaskMaterial = mBaseMaterial->copy();
    mBaseMaskMaterial->setInt("_MaskId", maskId);
    mBaseMaskMaterial->setInt("_StencilComp", STENCIL_EQUAL);
    (*mMaskMaterials)["normal"][maskId] = mBaseMaskMaterial;
  }
  auto entry = mMaskMaterials->find(blendMode);
  if (entry == mMaskMaterials->end()) entry = mMaskMaterials->emplace(std::string(blendMode), ByMask()).first;
  auto found = entry->second.find(maskId);
  if (found != entry->second.end()) return found->second;
  // The copy inherits STENCIL_EQUAL from the mask base, so the mask id and the blend factors are
  // what remains to be set.
  MaterialPtr material = mBaseMaskMaterial->copy();
  material->setInt("_MaskId", maskId);
  setBlendFactors(*material, blendMode);
  return entry->second.emplace(maskId, std::move(material)).first->second;
}

std::string MaterialManager::shader() const { return mBaseMaterial->shader()->name(); }

void MaterialManager::shader(std::string_view name) { mBaseMaterial->setShader(host::engine::Shader::find(name)); }

std::size_t MaterialManager::maskCount() const {
  std::size_t n = 0;
  if (mMaskMaterials)
    for (const auto& [mode, byId] : *mMaskMaterials) n += byId.size();
  return n;
}

void MaterialManager::dispose() {
  mBaseMaterial->destroy();
  if (mSharedMaterials)
    for (auto& [mode, material] : *mSharedMaterials) material->destroy();
  if (mMaskMaterials)
    for (auto& [mode, byId] : *mMaskMaterials)
      for (auto& [id, material] : byId) material->destroy();
  if (mBaseMaskMaterial) mBaseMaskMaterial->destroy();
  if (mSharedMaterials) mSharedMaterials->clear();
  if (mMaskMaterials) mMaskMaterials->clear();
}
