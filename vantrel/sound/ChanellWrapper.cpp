/*
 * Passes volume through to the held audio source, reading 0 and ignoring writes when there is
 * none.
 */
#include "vantrel/sound/ChanellWrapper.h"

#include "display/tween/PropertyTable.h"
#include "host/audio/AudioSource.h"

namespace vantrel::sound {

ChanellWrapper::ChanellWrapper(std::shared_ptr<host::audio::AudioSource> source) : source(std::move(source)) {}

float ChanellWrapper::volume() const { return source ? source->volume() : 0.0f; }

void ChanellWrapper::volume(float value) {
  if (source) source->volume(value);
}

// Registers the accessors under the name "volume", which SoundPlayback::fade animates.
TWEEN_PROPERTIES(ChanellWrapper)
    .prop("volume", [](ChanellWrapper& c) { return c.volume(); }, [](ChanellWrapper& c, float v) { c.volume(v); });

}  // namespace vantrel::sound
