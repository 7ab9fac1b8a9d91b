#pragma once
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace host::engine {
class Material;
}

// The materials of one shader (and, for a texture, of that texture): one per
// blend mode and one per blend mode and stencil mask id, shared by every
// renderer that needs it so that the engine draws them together.
class MaterialManager {
 public:
  using MaterialPtr = std::shared_ptr<host::engine::Material>;

  explicit MaterialManager(std::string_view shaderName);
  ~MaterialManager();
  MaterialManager(const MaterialManager&) = delete;
  MaterialManager& operator=(const MaterialManager&) = delete;

  const MaterialPtr& getSharedMaterial() const { return mBaseMaterial; }
  // "normal" is the base material; other names are copies with their blend factors.
  const MaterialPtr& getSharedMaterial(std::string_view blendMode);
  // Draws only where the stencil holds maskId.
  const MaterialPtr& getMaterialForMaskID(std::string_view blendMode, int maskId);

  std::string shader() const;
  // Materials copied earlier keep their shader.
  void shader(std::string_view name);

  void dispose();

  // Counts for tests: blend-mode materials and mask materials made so far.
  std::size_t sharedCount() const { return mSharedMaterials ? mSharedMaterials->size() : 0; }
  std::size_t maskCount() const;

 private:
  using ByMask = std::map<int, MaterialPtr>;
  std::unique_ptr<std::map<std::string, ByMask, std::less<>>> mMaskMaterials;
  std::unique_ptr<std::map<std::string, MaterialPtr, std::less<>>> mSharedMaterials;
  MaterialPtr mBaseMaterial;
  MaterialPtr mBaseMaskMaterial;
};
