#pragma once
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "foundation/events/EventDispatcher.h"

namespace host::zlib {
class IDataInput;
}
namespace lumen::display {
class DisplayObject;
class MeshDisplay;
}  // namespace lumen::display
namespace rig::objects {
class ArmatureData;
class DecompressedData;
class RigData;
}  // namespace rig::objects
namespace rig::textures {
class ITextureAtlas;
}
namespace rig::fast {
class FastArmature;
class FastSlot;
}  // namespace rig::fast
namespace rig::mesh {
class CachedMeshArmature;
}

namespace rig::factory {

class BuildArmatureDataPackage;
class GfxObject;

// Skeleton data and atlases of the loaded bundles by name, and the build road
// from an armature name to a playable armature. What the armatures are made
// of comes from the generate hooks (DisplayFactory fills them). Missing
// names, atlases and skins give empty results, never an exception.
class BaseFactory : public foundation::events::EventDispatcher {
 public:
  using RigDataPtr = std::shared_ptr<objects::RigData>;
  using ArmatureDataPtr = std::shared_ptr<objects::ArmatureData>;
  using AtlasPtr = std::shared_ptr<textures::ITextureAtlas>;
  using FastArmaturePtr = std::shared_ptr<fast::FastArmature>;
  using CachedMeshArmaturePtr = std::shared_ptr<mesh::CachedMeshArmature>;
  using Names = std::vector<std::string>;

  BaseFactory();
  ~BaseFactory() override;

  // Disposes every registered data and atlas unless told not to; the
  // registries are emptied either way.
  virtual void dispose(bool disposeData = true);
  virtual RigDataPtr getSkeletonData(const std::string& name) const;
  // Empty name: the data's own name ("Unnamed data!" when it has none). Null
  // data or a name already registered throws ArgumentError; what was
  // registered stays.
  virtual void addSkeletonData(RigDataPtr data, const std::string& name = std::string());
  virtual void removeSkeletonData(const std::string& name);
  virtual AtlasPtr getTextureAtlas(const std::string& name) const;
  // The same rules as addSkeletonData, with the atlas's own name.
  virtual void addTextureAtlas(AtlasPtr atlas, const std::string& name = std::string());
  virtual void removeTextureAtlas(const std::string& name);
  // Without data and atlas names the lookup is kept per armature name, also
  // when nothing was found.
  virtual std::shared_ptr<BuildArmatureDataPackage> getArmatureDataPackage(
      const std::string& armatureName, const std::string& fromRigDataName = std::string(),
      const std::string& fromTextureAtlasName = std::string());
  // The skin name is not used.
  virtual CachedMeshArmaturePtr buildCachedMeshArmature(const std::string& armatureName,
                                                        const std::string& fromRigDataName = std::string(),
                                                        const std::string& fromTextureAtlasName = std::string(),
                                                        const std::string& skinName = std::string());
  // Display type 0 (sprite of images), 1 (one mesh sprite) or 2 (a mesh
  // sprite that records snapshots); others throw "Wrong display type".
  virtual FastArmaturePtr buildFastArmature(const std::string& armatureName, int displayType = 0,
                                            const std::string& fromRigDataName = std::string(),
                                            const std::string& fromTextureAtlasName = std::string(),
                                            const std::string& skinName = std::string());
  // Only the listed animations' bones, slots and displays; a listed name the
  // armature lacks gives no armature.
  virtual FastArmaturePtr buildPartialFastArmature(const std::string& armatureName, int displayType,
                                                   const Names& animationsArray, bool allowChange,
                                                   const std::string& fromRigDataName = std::string(),
                                                   const std::string& fromTextureAtlasName = std::string(),
                                                   const std::string& skinName = std::string());
  virtual FastArmaturePtr buildFastArmatureUsingArmatureDataFromTextureAtlas(
      int displayType, RigDataPtr rigData, ArmatureDataPtr armatureData, AtlasPtr textureAtlas,
      const std::string& skinName, const Names* animationsArray = nullptr, bool allowChange = true);
  // False when no registered data holds the armature.
  virtual bool fillBuildArmatureDataPackageArmatureInfo(const std::string& armatureName,
                                                        const std::string& rigDataName,
                                                        BuildArmatureDataPackage& outPackage) const;
  virtual void fillBuildArmatureDataPackageTextureInfo(const std::string& fromTextureAtlasName,
                                                       BuildArmatureDataPackage& outPackage) const;
  // The first data registered.
  virtual RigDataPtr findFirstRigData() const;
  virtual void buildFastSlots(fast::FastArmature& armature, const std::string& skinName, const AtlasPtr& atlas,
                              const Names* animationsArray);
  virtual AtlasPtr generateTextureAtlas(const std::shared_ptr<foundation::Object>& content,
                                        host::zlib::IDataInput* textureAtlasRawData);
  virtual FastArmaturePtr generateFastArmature(int displayType);
  virtual CachedMeshArmaturePtr generateCachedMeshArmature();
  virtual std::shared_ptr<fast::FastSlot> generateFastSlot();
  virtual std::shared_ptr<fast::FastSlot> generateMeshFastSlot();
  virtual std::shared_ptr<lumen::display::DisplayObject> generateDisplay(textures::ITextureAtlas* textureAtlas,
                                                                        const std::string& fullName, float pivotX,
                                                                        float pivotY);
  virtual std::shared_ptr<lumen::display::MeshDisplay> generateMeshDisplay(textures::ITextureAtlas* textureAtlas,
                                                                          const std::string& fullName, float pivotX,
                                                                          float pivotY);
  // Parses the bundle and registers its data and atlas under the skeleton's
  // name, then sends "complete". A malformed stream throws the reader's
  // error and registers nothing.
  virtual void readGfxObkect(const GfxObject& gfx);
  virtual void parseCompleteHandler(foundation::events::Event& event);

  std::size_t skeletonDataCount() const { return _rigDataDic.size(); }

 protected:
  // In registration order: when two skeletons hold an armature of one name,
  // the one registered first wins.
  std::vector<std::pair<std::string, RigDataPtr>> _rigDataDic;
  std::map<std::string, AtlasPtr> _textureAtlasDic;
  std::unordered_map<std::string, std::shared_ptr<BuildArmatureDataPackage>> _buildDataDic;
  // The bundle being read by readGfxObkect.
  std::shared_ptr<objects::DecompressedData> _pending;
};

}  // namespace rig::factory
