#pragma once
#include "vantrel/loader/resourceDecoders/ResourceDecoderBase.h"

namespace vantrel::loader::resourceDecoders {

// Hands the fonts bundle to the font registry, which registers its fonts
// from the "fontsAtlas" texture; not waited for.
class FontsDecoder : public ResourceDecoderBase {
 public:
  void decode(const foundation::Value& item, const std::string& libId) override;
};

}  // namespace vantrel::loader::resourceDecoders
