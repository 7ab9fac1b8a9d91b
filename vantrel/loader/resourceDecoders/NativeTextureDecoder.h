#pragma once
#include "vantrel/loader/resourceDecoders/ResourceDecoderBase.h"

namespace vantrel::loader::resourceDecoders {

// Registers a loaded image as a texture under its id. An id already
// registered, or an item that is no image, is refused (logged, lastError())
// and the registered texture kept.
class NativeTextureDecoder : public ResourceDecoderBase {
 public:
  void decode(const foundation::Value& item, const std::string& libId) override;
};

}  // namespace vantrel::loader::resourceDecoders
