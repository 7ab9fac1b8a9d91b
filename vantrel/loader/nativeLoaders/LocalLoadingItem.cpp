/*
 * Reads one cached file through LocalResourceManager and reports the result as an event. load()
 * only schedules the work; read() does it in a single blocking step, turning the bytes into a
 * texture or a plain value depending on guessType(). Content doubles as the success flag: none at
 * the end means "error", with the text collected on the way.
 */
#include "vantrel/loader/nativeLoaders/LocalLoadingItem.h"

#include <exception>

#include "display/textures/NativeTextureWrapper.h"
#include "foundation/errors/Error.h"
#include "foundation/events/ErrorEvent.h"
#include "host/engine/Texture.h"
#include "vantrel/loader/nativeLoaders/LocalResourceManager.h"
#include "vantrel/net/RequestData.h"
#include "vantrel/services/CoroutineScheduler.h"

namespace vantrel::loader::nativeLoaders {

using services::CoroutineScheduler;
using services::Yield;

// The return type is a reference, so the empty string must outlive the call.
const std::string& LocalLoadingItem::rawContent() const {
  static const std::string none;
  return none;
}

int LocalLoadingItem::httpStatus() const { throw foundation::errors::Error("Not implemented"); }

void LocalLoadingItem::load() {
  if (_loading) {
    hostLog("[LOCAL] : You are trying to load " + _params->localUrl + " several times");
    return;
  }
  _loading = true;
  auto self = std::static_pointer_cast<LocalLoadingItem>(shared_from_this());
  // The first step only waits and the second reads, so load() returns before an event is sent and
  // callers can still add listeners after it.
  auto waited = std::make_shared<bool>(false);
  CoroutineScheduler::StartCoroutine([self, waited]() -> std::optional<Yield> {
    if (!*waited) {
      *waited = true;
      return Yield::waitSeconds(0.01);
    }
    self->read();
    return std::nullopt;
  });
}

void LocalLoadingItem::read() {
  _type = guessType(*_params);
  hostLog("[LOCAL] :" + _params->localUrl);
  // Holds the reason to report if no content results; an unsupported sound, a failed decode or an
  // exception each replace it.
  std::string errorText = "Unknown error";
  foundation::Value content;
  try {
    if (_type == "sound") {
      errorText = "Sounds from local storage not supported";
    } else {
      std::string bytes = LocalResourceManager::getFile(_params->localUrl);
      if (_type != "image") {
        content = foundation::Value(std::move(bytes));
      } else {
        const auto* data = reinterpret_cast<const std::uint8_t*>(bytes.data());
        if (auto texture = host::engine::Texture::fromImage({data, bytes.size()}))
          content = foundation::Value(lumen::textures::NativeTextureWrapper::getTextureWrapper(texture));
        else
          errorText = "Failed to decode image " + _params->localUrl;
      }
    }
  } catch (const std::exception& e) {
    errorText = e.what();
  }
  // Cleared before dispatching, so a listener may call load() again at once. Assigning the content
  // even when it is none makes a failed reload drop the earlier content.
  _loading = false;
  _content = content;
  if (!_content.isNone()) {
    foundation::events::Event complete(foundation::events::Event::COMPLETE);
    dispatchEvent(complete);
  } else {
    foundation::events::ErrorEvent error("error", false, false, errorText);
    dispatchEvent(error);
  }
}

}  // namespace vantrel::loader::nativeLoaders
