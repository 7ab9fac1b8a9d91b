#pragma once
#include "vantrel/sound/SoundManager.h"

namespace pollek::sound {

// The title's sound levels and fades; everything else is the engine's.
class PollekSoundManager : public vantrel::sound::SoundManager {
 public:
  std::string className() const override { return "com.tramlo.pollek.sound.PollekSoundManager"; }
  double getMusicVolume() const override { return 0.34; }
  double getSoundVolume() const override { return 0.51; }
  double getMusicFadeoutTime() const override { return 1; }
  double getMusicFadeinTime() const override { return 0.9; }
};

}  // namespace pollek::sound
