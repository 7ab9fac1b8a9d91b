#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "foundation/Value.h"
#include "foundation/events/EventDispatcher.h"

namespace lumen::textures {
class LumenTexture;
class TextureAtlas;
}  // namespace lumen::textures
namespace vantrel::ui {
class AtlasArray;
}

namespace vantrel::loader {

class ExtLumenFactory;
class IAssetWrapper;
class RigAnimationClip;
class AssetsLibrary;

// One atlas of a bundle waiting for its texture.
class AtlasRegistratorHelper {
 public:
  AtlasRegistratorHelper(AssetsLibrary* manager, std::shared_ptr<IAssetWrapper> wrapper, std::string atlasFileName,
                         std::weak_ptr<bool> alive);
  // Reads <base>.xml and hands the built atlas to the library; an XML that
  // does not read is logged and the atlas left out.
  void onTextureLoaded(std::shared_ptr<lumen::textures::LumenTexture> texture);

 private:
  AssetsLibrary* _manager;
  std::shared_ptr<IAssetWrapper> _wrapper;
  std::string _atlasFileName;
  std::weak_ptr<bool> _alive;
};

// One loaded bundle turned into texture atlases, loose textures, files
// (texts and sounds) and a skeletal-animation factory. Dispatches "complete"
// once, when all of it is usable.
class AssetsLibrary : public foundation::events::EventDispatcher {
 public:
  explicit AssetsLibrary(std::string name = {});
  ~AssetsLibrary() override;

  using InstanceClass = std::function<std::shared_ptr<RigAnimationClip>()>;

  virtual void dispose();
  virtual bool isReady() const { return _isReady; }
  virtual const std::string& name() const { return _name; }
  virtual void name(const std::string& value) { _name = value; }
  virtual const std::map<std::string, foundation::Value>& files() const { return _files; }
  // Reads the bundle: atlases, then every other file in list order, then the
  // skeleton factory when the bundle holds its three parts.
  virtual void initializeWithAsset(std::shared_ptr<IAssetWrapper> wrapper);
  virtual void addFile(const std::string& fileName, const std::shared_ptr<IAssetWrapper>& wrapper);
  virtual void addSound(const std::string& fileName, const std::shared_ptr<IAssetWrapper>& wrapper);
  virtual void setReadyEvenEmpty();
  // The text after the first "."; empty for a name without one.
  virtual std::string getFileExtension(const std::string& fileName) const;
  // The name up to its first ".".
  virtual std::string getFileName(const std::string& fileName) const;
  virtual void initializeRigFactory();
  virtual void completeInitializeRigFactory(std::shared_ptr<lumen::textures::LumenTexture> texture);
  virtual void checkReady();
  virtual void onReady();
  // None without a factory or when the clip does not initialise.
  virtual std::shared_ptr<RigAnimationClip> createRigAnimationClip(const std::string& skeletonName,
                                                                   const InstanceClass& instanceClass = {},
                                                                   const foundation::Value& additionalArguments = {},
                                                                   const std::vector<std::string>& animationsList = {},
                                                                   bool isMesh = false);
  // The factory's atlas registered under id as a display-list atlas; none
  // without a factory or such an atlas.
  virtual std::shared_ptr<lumen::textures::TextureAtlas> getRigTextureAtlas(const std::string& id) const;
  virtual ExtLumenFactory* getFactory() const { return _factory.get(); }
  // None when absent.
  virtual foundation::Value getFile(const std::string& fileName) const;
  // The loose texture of that base name, else the placeholder (logged).
  virtual std::shared_ptr<lumen::textures::LumenTexture> getTexture(const std::string& fileName) const;
  virtual bool hasFile(const std::string& fileName) const { return _files.count(fileName) > 0; }
  // None when the bundle had no atlas.
  virtual std::shared_ptr<ui::AtlasArray> getAtlas() const { return _atlasArry; }
  virtual void initAtlas();
  virtual void registerAtlasFromAsset(const std::string& atlasFileName);
  virtual void internalRegisterAtlas(std::shared_ptr<lumen::textures::TextureAtlas> atlas);
  virtual std::vector<std::string> getFileNames() const;
  virtual void destroy();

  const std::shared_ptr<ExtLumenFactory>& factoryPtr() const { return _factory; }
  // A factory built elsewhere (tools, tests): counts as ready.
  void setFactory(std::shared_ptr<ExtLumenFactory> factory);
  // An atlas that was refused: its count must still come down.
  void atlasFailed();

 private:
  void factoryCompleteHandler(foundation::events::Event& event);
  void textureArrived(const std::string& baseName, std::shared_ptr<lumen::textures::LumenTexture> texture);

  std::string _name;
  bool _isReady = false;
  bool _isLoading = false;
  std::shared_ptr<ExtLumenFactory> _factory;
  bool _isFactoryReady = false;
  int _processingFilesCount = 0;
  std::map<std::string, foundation::Value> _files;
  std::map<std::string, std::shared_ptr<lumen::textures::LumenTexture>> _textures;
  std::shared_ptr<ui::AtlasArray> _atlasArry;
  bool _autoDispose = false;
  std::shared_ptr<IAssetWrapper> _asset;

  // The factory's inputs between the file walk and the atlas image's arrival.
  std::vector<std::uint8_t> _skeletonData;
  std::vector<std::uint8_t> _textureData;
  // Loose textures asked for, so that a second file of the same base name
  // is caught even before the first has arrived.
  std::set<std::string> _requestedTextures;
  // Loads that arrive after destroy find this expired.
  std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace vantrel::loader
