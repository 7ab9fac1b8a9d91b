#pragma once
#include <string>

#include "vantrel/loader/resourceDecoders/ResourceDecoderBase.h"

namespace vantrel::loader::resourceDecoders {

// Installs a loaded language archive (entry code + ".json") as the current
// language and announces it with "lang_changed" on the given dispatcher.
class LanguageDecoder : public ResourceDecoderBase {
 public:
  explicit LanguageDecoder(foundation::events::IEventDispatcher* eventDispatcher);

  // A bad archive or file is logged and leaves the language as it was; no
  // "lang_changed" then, and lastError() says why.
  void decode(const foundation::Value& item, const std::string& libId) override;

 private:
  foundation::events::IEventDispatcher* _eventDispatcher;
};

}  // namespace vantrel::loader::resourceDecoders
