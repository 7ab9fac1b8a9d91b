#pragma once
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "display/animation/IAnimatable.h"
#include "foundation/Callback.h"
#include "foundation/Object.h"
#include "foundation/Value.h"
#include "foundation/events/EventDispatcher.h"

namespace lumen::animation {
class Juggler;
}

namespace vantrel::sound {

class ISoundLoader;
class PlayedSound;
class SoundPlayback;

// The one way the game makes sound. Short sounds are counted per id and
// played at most once per tick of PLAY_INTERVAL however often they were
// asked for; music is one looping track switched with a fade; jingles duck
// the music while they sound and call back after their length. The two
// switches live in the preferences ("music_toggle", "sound_toggle": 0 on).
class SoundManager : public foundation::Object, public lumen::animation::IAnimatable {
 public:
  using Callback0 = foundation::Callback<void()>;

  static constexpr double PLAY_INTERVAL = 0.05;
  static constexpr double MUSIC_LOWERED_VOLUME = 0;

  SoundManager();
  ~SoundManager() override;
  std::string className() const override { return "com.tramlo.vantrel.sound.SoundManager"; }

  // The clock's step: at most one tick per frame.
  void advanceTime(float time) override;
  virtual double getMusicVolume() const { return 0.8; }
  virtual double getSoundVolume() const { return 1; }
  virtual double getJingleVolume() const { return getMusicVolume(); }
  virtual double getMusicFadeoutTime() const { return 0.2; }
  virtual double getMusicFadeinTime() const { return 0.8; }
  virtual double getJingleFadeoutTime() const { return 0.06; }
  // Reads the switches and joins the clock when sounds are on.
  virtual void init();
  virtual void tick();
  virtual void playSound(const std::string& id);
  virtual void playMusic(const std::string& id, bool muteChange = false);
  virtual void playMusicHandler(foundation::events::Event& event);
  virtual void playJingle(const std::string& id, Callback0 onComplete = nullptr);
  virtual void setMusicVolumeBack(Callback0 onComplete, std::shared_ptr<PlayedSound> jingle);
  virtual void stopMusic(const std::string& id, bool fade);
  virtual void onFadeComplete(const std::string& id);
  virtual void stopJingles();
  bool soundEnable() const { return _soundEnable; }
  virtual void soundEnable(bool value);
  bool musicEnable() const { return _musicEnable; }
  virtual void musicEnable(bool value);
  virtual void updateTickListener();
  virtual void musicVolume(double value);
  virtual void muteMusic();
  virtual void unmuteMusic();
  // No sound reports a playing state: always false.
  virtual bool hasPlayingOneOfSoundsNow(const std::vector<std::string>& ids) const;
  virtual void saveSettings();
  virtual void setSoundChange(foundation::Value data);

  // The current (or last requested) music; empty for none.
  const std::string& lastMusic() const { return _lastMusic; }
  SoundPlayback* soundPlayblack() const { return _soundPlayblack.get(); }
  double currentMusicValue() const { return _currentMusicValue; }
  std::size_t waitingJingles() const { return _waitJingles.size(); }
  bool isInJuggler() const { return _isInJuggler; }

  // The resource catalogue's side (none: packed sounds are used as they are
  // and missing music is not loaded). Not owned.
  static void setSoundLoader(ISoundLoader* loader);
  static ISoundLoader* soundLoader();

 protected:
  void applyVolumes();

  std::shared_ptr<SoundPlayback> _soundPlayblack;
  // Ids stay with 0 once played; walked in id order.
  std::map<std::string, int, std::less<>> _playQueue;
  bool _soundEnable = false;
  bool _musicEnable = false;
  std::string _lastMusic;
  // Every track id a fade has ended, kept once (the game's own tracks from
  // the start): a fade's callback points at its id here instead of carrying
  // a copy.
  std::set<std::string, std::less<>> _fadedIds;
  std::vector<std::shared_ptr<PlayedSound>> _waitJingles;
  double _currentInterval = PLAY_INTERVAL;
  double _currentMusicValue = 0;
  bool _isInJuggler = false;
  bool _musicMuted = false;
  bool _logSounds = false;
  bool _isMobile = false;

 private:
  void listenLoader(bool on);
  lumen::animation::Juggler* _juggler = nullptr;
  bool _listeningLoader = false;
  int _pendingJingleEnds = 0;
};

}  // namespace vantrel::sound
