/*
 * Registers the bundle as a library first, then either finishes at once or waits for that
 * library's "complete".
 */
#include "vantrel/loader/resourceDecoders/GraphicsFactoryDecoder.h"

#include "vantrel/loader/AssetManager.h"
#include "vantrel/loader/AssetsLibrary.h"
#include "vantrel/loader/IAssetWrapper.h"

namespace vantrel::loader::resourceDecoders {

GraphicsFactoryDecoder::GraphicsFactoryDecoder() { _isInstantCompletion = false; }

void GraphicsFactoryDecoder::decode(const foundation::Value& item, const std::string& libId) {
  _lastError.clear();
  auto library = AssetManager::addAssetsFromAsset(libId, getAssetWrapper(item, libId));
  // A library ready at once is not counted and brings no "complete"; isCompleted() tells whether
  // others are still awaited.
  if (library->isReady())
    completeAndDispatch(false);
  else
    waitDecodingAgentForCompleteEvent(library);
}

}  // namespace vantrel::loader::resourceDecoders
