#pragma once
#include "vantrel/loader/resourceDecoders/ResourceDecoderBase.h"

namespace vantrel::loader::resourceDecoders {

// Registers each graphics bundle as an asset library under its id. One
// decoder serves several libraries: its "complete" comes once every library
// it waits for is ready.
class GraphicsFactoryDecoder : public ResourceDecoderBase {
 public:
  GraphicsFactoryDecoder();
  void decode(const foundation::Value& item, const std::string& libId) override;
};

}  // namespace vantrel::loader::resourceDecoders
