#pragma once
#include "vantrel/loader/resourceDecoders/ResourceDecoderBase.h"

namespace vantrel::loader::resourceDecoders {

// Installs a downloaded file version manifest on the configuration's
// versions; a text that is no JSON object leaves no manifest set.
class VersionDecoder : public ResourceDecoderBase {
 public:
  void decode(const foundation::Value& item, const std::string& libId) override;
};

}  // namespace vantrel::loader::resourceDecoders
