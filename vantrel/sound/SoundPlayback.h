#pragma once
#include <map>
#include <memory>
#include <string>

#include "foundation/Callback.h"
#include "foundation/Object.h"
#include "foundation/Value.h"

namespace vantrel::sound {

class ChanellWrapper;
class SoundExt;

// The thin back-end over the host's sound sources: one shared channel for
// every short sound (one-shots overlap on it) and one channel per music or
// jingle id, made on first use and kept.
class SoundPlayback : public foundation::Object {
 public:
  using Callback0 = foundation::Callback<void()>;

  SoundPlayback();
  ~SoundPlayback() override;

  virtual std::shared_ptr<ChanellWrapper> createChanell();
  virtual void playSound(const std::shared_ptr<SoundExt>& sound);
  virtual void playMusic(const std::shared_ptr<SoundExt>& sound, const std::string& trackId, double startTime,
                         bool loop, Callback0 onComplete);
  virtual void playJingle(const std::shared_ptr<SoundExt>& sound, const std::string& trackId);
  // Nothing (and no onComplete) for an empty id or one never played.
  virtual void fade(const std::string& trackId, double seconds, double volume, Callback0 onComplete);
  virtual void stopMusic(const std::string& trackId);
  virtual void stopJingle(const std::string& trackId);
  virtual void setMusicVolume(double volume);
  virtual void initialize(double music, double sound, double jingle);
  virtual void saveSettings(bool soundOn, bool musicOn, foundation::Callback<void(foundation::Value)> callback);

  // The channel of an id, none before it first played.
  ChanellWrapper* chanell(const std::string& trackId) const;

  std::shared_ptr<ChanellWrapper> mSoundSource;
  std::map<std::string, std::shared_ptr<ChanellWrapper>, std::less<>> mChanells;
  float mSoundVolume = 1;
  float mMusicVolume = 1;
  float mJingleVolume = 1;

 private:
  bool _faded = false;
};

}  // namespace vantrel::sound
