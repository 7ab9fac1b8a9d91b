#pragma once
#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "foundation/Object.h"
#include "vantrel/loader/LoadPolicy.h"
#include "vantrel/loader/resourceDecoders/IResourceDecoder.h"

namespace vantrel::loader::nativeLoaders {

// The options of one library request, shared by the caller, the request
// record and the item; the loader rewrites `flag` and `dontSaveToLocal`.
class ResourceLoadParams : public foundation::Object {
 public:
  using DecoderPtr = std::shared_ptr<resourceDecoders::IResourceDecoder>;

  // "image", "sound", "binary" or "text"; none lets the item guess.
  std::optional<std::string> type;
  std::string libId;
  std::string flag = LoadPolicy::AUTO;
  bool skipUrlConstruct = false;
  bool useContext = false;
  bool ignoreErrors = false;
  bool dontSaveToLocal = false;
  bool autoRemoveItemFromLoader = false;
  int retries = 5;
  std::optional<std::vector<DecoderPtr>> decoders;
  // Set once the cached copy failed to read, so that fallbacks stop offering it.
  bool localCopyFailed = false;

  void addDecoder(const DecoderPtr& decoder) {
    if (!decoder) return;
    if (!decoders) decoders.emplace();
    if (std::find(decoders->begin(), decoders->end(), decoder) == decoders->end()) decoders->push_back(decoder);
  }
};

}  // namespace vantrel::loader::nativeLoaders
