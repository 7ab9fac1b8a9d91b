#pragma once
#include "vantrel/loader/resourceDecoders/ResourceDecoderBase.h"

namespace vantrel::loader::resourceDecoders {

// Registers a loaded text (particle configurations) unchanged under its id.
class StringResourceDecoder : public ResourceDecoderBase {
 public:
  void decode(const foundation::Value& item, const std::string& libId) override;
};

}  // namespace vantrel::loader::resourceDecoders
