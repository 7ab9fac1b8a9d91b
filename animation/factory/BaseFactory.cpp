/*
 * Keeps skeleton data and texture atlases under string names and turns an armature name into a
 * built armature. A build first gathers data, armature record and atlas into a package, then asks
 * a generate hook for an empty armature, fills it and finally advances it by zero time. Bundles
 * enter through readGfxObkect, which registers the skeleton and leaves the atlas to
 * parseCompleteHandler, with _pending carrying the bundle between the two. The registries share
 * ownership with the packages and armatures that use their entries.
 */
#include "animation/factory/BaseFactory.h"

#include <optional>

#include "animation/cache/MeshAnimationCacheManager.h"
#include "animation/core/BaseAnimation.h"
#include "animation/factory/BuildArmatureDataPackage.h"
#include "animation/factory/GfxObject.h"
#include "animation/fast/FastArmature.h"
#include "animation/fast/FastSlot.h"
#include "animation/mesh/CachedMeshArmature.h"
#include "animation/objects/ArmatureData.h"
#include "animation/objects/DataParser.h"
#include "animation/objects/DecompressedData.h"
#include "animation/objects/RigData.h"
#include "animation/textures/ITextureAtlas.h"
#include "display/display/DisplayObject.h"
#include "display/display/MeshDisplay.h"
#include "display/display/MeshSpritePlayer.h"
#include "display/textures/TextureAtlas.h"
#include "foundation/Callback.h"
#include "foundation/Cc.h"
#include "foundation/errors/ArgumentError.h"
#include "foundation/events/Event.h"

namespace rig::factory {

namespace {

// Stands for an empty armature name in the package map.
const char* const NULL_KEY = "%null%";

// The record getArmatureDataByName finds, as the shared pointer the data holds.
BaseFactory::ArmatureDataPtr armatureOf(const objects::RigData& data, const std::string& name) {
  const objects::ArmatureData* found = data.getArmatureDataByName(name);
  if (found == nullptr) return nullptr;
  // The lookup gives a bare pointer, so the list is searched for the same address to get a pointer
  // that shares ownership.
  for (const auto& armature : data.armatureDataList())
    if (armature.get() == found) return armature;
  return nullptr;
}

// Shared by both builds: name, data, animations, factory and atlas.
void fillArmature(core::BaseArmature& armature, BaseFactory& factory, const BaseFactory::RigDataPtr& rigData,
                  const BaseFactory::ArmatureDataPtr& armatureData, const BaseFactory::AtlasPtr& atlas) {
  // Reads armatureData without a check, so callers must rule out null first. It has to run before
  // the bones and slots are built, since buildFastSlots takes its data from the armature.
  armature.name = armatureData->name;
  armature.setRigData(rigData);
  armature.setArmatureData(armatureData);
  armature.animation()->setAnimationDataList(armatureData->animationDataList());
  armature.animation()->setAnimationDataObj(armatureData->animationDataObj());
  armature.factory = &factory;
  armature.atlas = atlas;
}

}  // namespace

BaseFactory::BaseFactory() { cache::MeshAnimationCacheManager::install(); }
BaseFactory::~BaseFactory() = default;

// Entries are disposed while the maps still hold them. Armatures built earlier may share the same
// objects, so passing false leaves those objects usable and only drops the factory's own
// references.
void BaseFactory::dispose(bool disposeData) {
  if (disposeData) {
    for (auto& [name, data] : _rigDataDic) data->dispose();
    for (auto& [name, atlas] : _textureAtlasDic) atlas->dispose();
  }
  _rigDataDic.clear();
  _textureAtlasDic.clear();
}

BaseFactory::RigDataPtr BaseFactory::getSkeletonData(const std::string& name) const {
  // A linear search, because the vector keeps registration order, which the armature search
  // depends on.
  for (const auto& [key, data] : _rigDataDic)
    if (key == name) return data;
  return nullptr;
}

void BaseFactory::addSkeletonData(RigDataPtr data, const std::string& name) {
  if (!data) throw foundation::errors::ArgumentError("");
  // An explicit name wins over the data's own: data named "hero" added with an empty name is
  // stored as "hero", and added as "boss" it is stored as "boss". The key is a copy, so moving the
  // data afterwards does not affect it.
  const std::string key = name.empty() ? data->name : name;
  if (key.empty()) throw foundation::errors::ArgumentError("Unnamed data!");
  // Checked before the insert because the vector itself would accept a second entry with the same
  // key.
  if (getSkeletonData(key)) throw foundation::errors::ArgumentError("");
  _rigDataDic.emplace_back(key, std::move(data));
}

void BaseFactory::removeSkeletonData(const std::string& name) {
  for (auto it = _rigDataDic.begin(); it != _rigDataDic.end(); ++it) {
    if (it->first == name) {
      // Erasing invalidates the iterator, so the loop must end here. Keys are unique, so there is
      // no second match to look for. The data is not disposed, and an unknown name changes
      // nothing.
      _rigDataDic.erase(it);
      return;
    }
  }
}

BaseFactory::AtlasPtr BaseFactory::getTextureAtlas(const std::string& name) const {
  auto it = _textureAtlasDic.find(name);
  return it != _textureAtlasDic.end() ? it->second : nullptr;
}

void BaseFactory::addTextureAtlas(AtlasPtr atlas, const std::string& name) {
  if (!atlas) throw foundation::errors::ArgumentError("");
  const std::string key = name.empty() ? atlas->name() : name;
  if (key.empty()) throw foundation::errors::ArgumentError("Unnamed data!");
  // Without this test emplace would silently keep the old atlas and drop the new one.
  if (_textureAtlasDic.count(key) != 0) throw foundation::errors::ArgumentError("");
  _textureAtlasDic.emplace(key, std::move(atlas));
}

// Drops the factory's reference without disposing the atlas; an unknown name is ignored.
void BaseFactory::removeTextureAtlas(const std::string& name) { _textureAtlasDic.erase(name); }

std::shared_ptr<BuildArmatureDataPackage> BaseFactory::getArmatureDataPackage(const std::string& armatureName,
                                                                             const std::string& fromRigDataName,
                                                                             const std::string& fromTextureAtlasName) {
  std::shared_ptr<BuildArmatureDataPackage> package;
  // Only lookups by armature name alone are kept. A named source gets a fresh package each time,
  // so its result cannot be mistaken for the general one.
  if (fromRigDataName.empty() && fromTextureAtlasName.empty()) {
    const std::string key = armatureName.empty() ? std::string(NULL_KEY) : armatureName;
    auto it = _buildDataDic.find(key);
    // A stored package is handed out as it stands, with no new search, and callers share the same
    // object.
    if (it != _buildDataDic.end()) return it->second;
    package = std::make_shared<BuildArmatureDataPackage>();
    // Stored before it is filled; the map and the local pointer share one package, so the steps
    // below fill the stored one too.
    _buildDataDic.emplace(key, package);
  } else {
    package = std::make_shared<BuildArmatureDataPackage>();
  }
  // The atlas step falls back on rigDataName, so it must follow the armature step and is skipped
  // when the search found nothing.
  if (fillBuildArmatureDataPackageArmatureInfo(armatureName, fromRigDataName, *package))
    fillBuildArmatureDataPackageTextureInfo(fromTextureAtlasName, *package);
  return package;
}

bool BaseFactory::fillBuildArmatureDataPackageArmatureInfo(const std::string& armatureName,
                                                           const std::string& rigDataName,
                                                           BuildArmatureDataPackage& outPackage) const {
  // A named source is the only one consulted. The result is true even if that data or the armature
  // in it is missing, so callers must test armatureData themselves.
  if (!rigDataName.empty()) {
    outPackage.rigDataName = rigDataName;
    outPackage.rigData = getSkeletonData(rigDataName);
    outPackage.armatureData = outPackage.rigData ? armatureOf(*outPackage.rigData, armatureName) : nullptr;
    return true;
  }
  // Takes the first data in registration order that holds the armature. If "a" and "b" both hold
  // "hero" and "a" was added first, the package gets the record from "a".
  for (const auto& [name, data] : _rigDataDic) {
    outPackage.rigData = data;
    outPackage.armatureData = armatureOf(*data, armatureName);
    if (outPackage.armatureData) {
      outPackage.rigDataName = name;
      return true;
    }
  }
  // After a failed search rigData still points to the last data tried; an empty armatureData is
  // the sign that nothing was found.
  return false;
}

void BaseFactory::fillBuildArmatureDataPackageTextureInfo(const std::string& fromTextureAtlasName,
                                                          BuildArmatureDataPackage& outPackage) const {
  // Without an atlas name, the atlas is expected under the skeleton's name: an armature found in
  // data "hero" gets atlas "hero", or null if none is registered so.
  outPackage.textureAtlas =
      getTextureAtlas(fromTextureAtlasName.empty() ? outPackage.rigDataName : fromTextureAtlasName);
}

BaseFactory::RigDataPtr BaseFactory::findFirstRigData() const {
  return _rigDataDic.empty() ? nullptr : _rigDataDic.front().second;
}

BaseFactory::CachedMeshArmaturePtr BaseFactory::buildCachedMeshArmature(const std::string& armatureName,
                                                                        const std::string& fromRigDataName,
                                                                        const std::string& fromTextureAtlasName,
                                                                        const std::string& /*skinName*/) {
  auto package = getArmatureDataPackage(armatureName, fromRigDataName, fromTextureAtlasName);
  // Both parts are needed: fillArmature reads the armature record, and the atlas supplies the
  // texture.
  if (!package->armatureData || !package->textureAtlas) return nullptr;
  CachedMeshArmaturePtr armature = generateCachedMeshArmature();
  fillArmature(*armature, *this, package->rigData, package->armatureData, package->textureAtlas);
  // Only an atlas that is also a display-list TextureAtlas can supply the sprite's texture; for
  // other kinds this step is skipped.
  if (auto* atlas = dynamic_cast<lumen::textures::TextureAtlas*>(package->textureAtlas.get()))
    armature->meshSprite()->initTexture(*atlas);
  // Comes last so that the update sees the data, animations and texture already in place.
  armature->advanceTime(0);
  return armature;
}

BaseFactory::FastArmaturePtr BaseFactory::buildFastArmature(const std::string& armatureName, int displayType,
                                                            const std::string& fromRigDataName,
                                                            const std::string& fromTextureAtlasName,
                                                            const std::string& skinName) {
  auto package = getArmatureDataPackage(armatureName, fromRigDataName, fromTextureAtlasName);
  // A missing armature or atlas returns null before the generate hook runs, so a wrong display
  // type throws only when both were found.
  if (!package->armatureData || !package->textureAtlas) return nullptr;
  return buildFastArmatureUsingArmatureDataFromTextureAtlas(displayType, package->rigData, package->armatureData,
                                                            package->textureAtlas, skinName);
}

BaseFactory::FastArmaturePtr BaseFactory::buildPartialFastArmature(const std::string& armatureName, int displayType,
                                                                   const Names& animationsArray, bool allowChange,
                                                                   const std::string& fromRigDataName,
                                                                   const std::string& fromTextureAtlasName,
                                                                   const std::string& skinName) {
  auto package = getArmatureDataPackage(armatureName, fromRigDataName, fromTextureAtlasName);
  if (!package->armatureData || !package->textureAtlas) return nullptr;
  // All names are checked before anything is built, so one unknown name costs no half-built
  // armature. An empty list passes and still gives a partial armature, because the build tests the
  // pointer and not the length.
  for (const std::string& animation : animationsArray) {
    if (package->armatureData->getAnimationData(animation) == nullptr) {
      ::Cc::warn("Armature ", armatureName, " has no animation ", animation);
      return nullptr;
    }
  }
  return buildFastArmatureUsingArmatureDataFromTextureAtlas(displayType, package->rigData, package->armatureData,
                                                            package->textureAtlas, skinName, &animationsArray,
                                                            allowChange);
}

BaseFactory::FastArmaturePtr BaseFactory::buildFastArmatureUsingArmatureDataFromTextureAtlas(
    int displayType, RigDataPtr rigData, ArmatureDataPtr armatureData, AtlasPtr textureAtlas,
    const std::string& skinName, const Names* animationsArray, bool allowChange) {
  // The base hook returns null, so a factory that does not override it builds no fast armature.
  FastArmaturePtr armature = generateFastArmature(displayType);
  if (!armature || !armatureData) return nullptr;
  fillArmature(*armature, *this, rigData, armatureData, textureAtlas);
  // The change and partial settings are in place before bones and slots are built. Bones come
  // before slots, and the zero-time update runs once both exist.
  armature->allowChange = allowChange;
  if (animationsArray != nullptr) armature->setPartial(true);
  armature->buildFastBones(animationsArray);
  buildFastSlots(*armature, skinName, textureAtlas, animationsArray);
  armature->advanceTime(0);
  return armature;
}

// The data comes from the armature itself, so fillArmature must have run. Null animationsArray
// means no restriction to listed animations.
void BaseFactory::buildFastSlots(fast::FastArmature& armature, const std::string& skinName, const AtlasPtr& /*atlas*/,
                                 const Names* animationsArray) {
  objects::ArmatureData* data = armature.armatureData();
  if (data == nullptr) return;
  // An empty skin name is passed on as no name at all, which leaves the choice of skin to
  // getSkinData.
  const objects::SkinData* skin =
      data->getSkinData(skinName.empty() ? std::nullopt : std::optional<std::string>(skinName));
  // No such skin: an armature without slots.
  if (skin == nullptr) return;
  // Uses the name of the skin found, since the requested name may be empty. The skin is set before
  // the slots are built.
  armature.setSkin(skin->name);
  armature.buildSlotsForAnimations(animationsArray, true);
}

BaseFactory::AtlasPtr BaseFactory::generateTextureAtlas(const std::shared_ptr<foundation::Object>& /*content*/,
                                                        host::zlib::IDataInput* /*textureAtlasRawData*/) {
  return nullptr;
}

// A placeholder result that makes the fast builds return null until a derived factory supplies an
// armature.
BaseFactory::FastArmaturePtr BaseFactory::generateFastArmature(int /*displayType*/) { return nullptr; }

// Unlike the other hooks, this one has a working default, so cached mesh armatures need no derived
// factory.
BaseFactory::CachedMeshArmaturePtr BaseFactory::generateCachedMeshArmature() {
  return std::make_shared<mesh::CachedMeshArmature>(std::make_shared<lumen::display::MeshSpritePlayer>());
}

std::shared_ptr<fast::FastSlot> BaseFactory::generateFastSlot() { return nullptr; }
std::shared_ptr<fast::FastSlot> BaseFactory::generateMeshFastSlot() { return nullptr; }

std::shared_ptr<lumen::display::DisplayObject> BaseFactory::generateDisplay(textures::ITextureAtlas*,
                                                                           const std::string&, float, float) {
  return nullptr;
}

std::shared_ptr<lumen::display::MeshDisplay> BaseFactory::generateMeshDisplay(textures::ITextureAtlas*,
                                                                             const std::string&, float, float) {
  return nullptr;
}

void BaseFactory::readGfxObkect(const GfxObject& gfx) {
  auto pending = std::make_shared<objects::DecompressedData>();
  pending->rigData = gfx.skeletonData;
  pending->textureAtlasData = gfx.textureData;
  // Parses at once. Null data leaves the pending name empty and makes addSkeletonData throw below,
  // before _pending is set.
  RigDataPtr data = objects::DataParser::parseData(gfx.skeletonData.get());
  if (data) pending->name = data->name;
  pending->textureAtlas = gfx.textureAtlas;
  pending->addEventListener(foundation::events::Event::COMPLETE,
                            foundation::events::EventListener(this, &BaseFactory::parseCompleteHandler));
  // Registered under the data's own name, the same one saved in the pending bundle, so the handler
  // can find this entry again and remove it.
  addSkeletonData(data);
  // Must be set before the dispatch, because the handler takes the bundle from this member and not
  // from the event. The local pointer keeps the bundle alive while it dispatches.
  _pending = pending;
  foundation::events::Event complete(foundation::events::Event::COMPLETE);
  pending->dispatchEvent(complete);
}

void BaseFactory::parseCompleteHandler(foundation::events::Event& /*event*/) {
  // Moving the bundle out empties the member, so a repeated call returns at once, and a listener
  // of the final event can start reading another bundle.
  std::shared_ptr<objects::DecompressedData> pending = std::move(_pending);
  if (!pending) return;
  pending->removeEventListener(foundation::events::Event::COMPLETE,
                               foundation::events::EventListener(this, &BaseFactory::parseCompleteHandler));
  AtlasPtr atlas;
  try {
    // The raw data is lent as a plain pointer; the bundle owns it and is disposed only after the
    // atlas has been made.
    atlas = generateTextureAtlas(pending->textureAtlas, pending->textureAtlasData.get());
  } catch (...) {
    // A broken atlas stream: the bundle yields nothing, its skeleton included.
    removeSkeletonData(pending->name);
    throw;
  }
  addTextureAtlas(atlas, pending->name);
  pending->dispose();
  foundation::events::Event complete(foundation::events::Event::COMPLETE);
  // Sent last, so listeners find both the skeleton and the atlas registered.
  dispatchEvent(complete);
}

}  // namespace rig::factory
