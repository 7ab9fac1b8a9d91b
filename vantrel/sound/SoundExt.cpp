/*
 * Forwards length and unloading to the held clip, tolerating a sound without one.
 */
#include "vantrel/sound/SoundExt.h"

#include "host/audio/AudioClip.h"

namespace vantrel::sound {

double SoundExt::soundLength() const { return mSound ? mSound->length() : 0.0; }

void SoundExt::dispose() {
  if (mSound) mSound->unloadAudioData();
}

}  // namespace vantrel::sound
