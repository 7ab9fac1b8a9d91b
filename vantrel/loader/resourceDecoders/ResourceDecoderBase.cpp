#include "vantrel/loader/resourceDecoders/ResourceDecoderBase.h"

#include "foundation/errors/Error.h"
#include "inject/reflection/ClassBuilder.h"
#include "vantrel/loader/NativeAssetWrapper.h"
#include "vantrel/loader/ZipAssetWrapper.h"

namespace vantrel::loader::resourceDecoders {

ResourceDecoderBase::ResourceDecoderBase() = default;
ResourceDecoderBase::~ResourceDecoderBase() = default;

void ResourceDecoderBase::decode(const foundation::Value&, const std::string&) {
  throw foundation::errors::Error("Override me");
}

void ResourceDecoderBase::failed(const std::string&) {}

std::shared_ptr<IAssetWrapper> ResourceDecoderBase::getAssetWrapper(const foundation::Value& lib, const std::string&) {
  if (lib.isObject())
    if (auto wrapper = std::dynamic_pointer_cast<IAssetWrapper>(lib.asObject())) return wrapper;
  if (lib.isString()) return std::make_shared<ZipAssetWrapper>(lib.asString());
  return std::make_shared<NativeAssetWrapper>();
}

INJECT_INTERFACE(IResourceDecoder, "com.tramlo.vantrel.loader.resourceDecoders.IResourceDecoder", nullptr);
INJECT_EXTERNAL_CLASS(ResourceDecoderBase, "com.tramlo.vantrel.loader.resourceDecoders.ResourceDecoderBase",
                      "foundation.events.EventDispatcher", nullptr)
    .ctor<>();

}  // namespace vantrel::loader::resourceDecoders
