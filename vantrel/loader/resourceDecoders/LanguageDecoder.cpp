#include "vantrel/loader/resourceDecoders/LanguageDecoder.h"

#include <exception>
#include <stdexcept>

#include "display/core/Lumen.h"
#include "foundation/Cc.h"
#include "foundation/events/Event.h"
#include "vantrel/loader/IAssetWrapper.h"
#include "vantrel/resources/T.h"

namespace vantrel::loader::resourceDecoders {

LanguageDecoder::LanguageDecoder(foundation::events::IEventDispatcher* eventDispatcher)
    : _eventDispatcher(eventDispatcher) {}

void LanguageDecoder::decode(const foundation::Value& item, const std::string& libId) {
  _lastError.clear();
  // No glyph of the previous language may stay cached.
  if (lumen::core::Lumen::current) lumen::core::Lumen::current->resetDynamicFont();
  // The file comes from outside: whatever is wrong with it ends here, logged,
  // instead of unwinding through the loader's frame.
  try {
    auto wrapper = getAssetWrapper(item, libId);
    const std::string name = libId + ".json";
    const bool present = wrapper->hasFile(name);
    const std::string text = present ? wrapper->getText(name) : std::string();
    wrapper->dispose();
    if (!present) throw std::runtime_error("the archive has no " + name);
    resources::T::init(text, libId);
  } catch (const std::exception& e) {
    _lastError = e.what();
    Cc::errorch("CoreResourceLoader", "Language " + libId + " not loaded: " + _lastError);
    return;
  }
  if (_eventDispatcher) {
    foundation::events::Event changed(resources::T::LANG_CHANGED);
    _eventDispatcher->dispatchEvent(changed);
  }
}

}  // namespace vantrel::loader::resourceDecoders
