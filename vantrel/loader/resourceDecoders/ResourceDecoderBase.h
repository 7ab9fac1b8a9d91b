#pragma once
#include <memory>
#include <string>

#include "foundation/events/EventDispatcher.h"
#include "vantrel/loader/resourceDecoders/IResourceDecoder.h"

namespace vantrel::loader {
class IAssetWrapper;
}

namespace vantrel::loader::resourceDecoders {

// Base of the decoders. So far only instant decoders: waiting for decoding
// agents comes with the loader.
class ResourceDecoderBase : public foundation::events::EventDispatcher, public IResourceDecoder {
 public:
  ResourceDecoderBase();
  ~ResourceDecoderBase() override;

  // Throws "Override me".
  void decode(const foundation::Value& item, const std::string& libId) override;
  void failed(const std::string& libId) override;
  bool isInstantCompletion() const override { return _isInstantCompletion; }
  bool isCompleted() const override { return _decodingAgentsInWorkCount == 0 || _isInstantCompletion; }
  foundation::events::IEventDispatcher* getEventDispatcher() override { return this; }

  // An item that already is a bundle is returned itself; a text holds the
  // bytes of a zip archive; anything else is a bundle without files.
  virtual std::shared_ptr<IAssetWrapper> getAssetWrapper(const foundation::Value& lib, const std::string& libId);

 protected:
  bool _isInstantCompletion = true;
  int _decodingAgentsInWorkCount = 0;
};

}  // namespace vantrel::loader::resourceDecoders
