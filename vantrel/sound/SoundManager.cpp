/*
 * Turns requests for sounds, music and jingles into calls on SoundPlayback. Short sounds wait in
 * _playQueue until advanceTime, driven by the juggler, reaches a tick; music and jingles start
 * directly. A track that is not loaded is requested from the installed loader, and its "complete"
 * event leads to playMusicHandler. Both switches start false, so init has to run before sounds or
 * music can be heard. A jingle's end and stopJingles meet in setMusicVolumeBack, which raises the
 * music again once _waitJingles is empty.
 */
#include "vantrel/sound/SoundManager.h"

#include <algorithm>

#include "display/animation/Juggler.h"
#include "display/game/Delayed.h"
#include "foundation/Cc.h"
#include "host/system/PreferencesStore.h"
#include "vantrel/ApplicationConfig.h"
#include "vantrel/domain/LocalData.h"
#include "vantrel/domain/LocalDataConstants.h"
#include "vantrel/loader/AssetManager.h"
#include "vantrel/sound/ISoundLoader.h"
#include "vantrel/sound/PlayedSound.h"
#include "vantrel/sound/SoundExt.h"
#include "vantrel/sound/SoundPlayback.h"
#include "vantrel/sound/Sounds.h"

namespace vantrel::sound {

using loader::AssetManager;

namespace {

// Returns a reference, so setSoundLoader writes the very pointer that soundLoader reads; it is
// null until a loader is installed.
ISoundLoader*& installedLoader() {
  static ISoundLoader* loader = nullptr;
  return loader;
}

// Chooses the store as SoundPlayback::saveSettings does; if the two differed, a saved switch would
// not be read back.
int readToggle(const char* key) {
  if (domain::LocalData* data = domain::LocalData::getInstance()) return data->getInt(key);
  return host::system::PreferencesStore::getInt(key);
}

using VolumeBack = foundation::Callback<void(SoundManager::Callback0, std::shared_ptr<PlayedSound>)>;

}  // namespace

void SoundManager::setSoundLoader(ISoundLoader* loader) { installedLoader() = loader; }
ISoundLoader* SoundManager::soundLoader() { return installedLoader(); }

SoundManager::SoundManager() : _soundPlayblack(std::make_shared<SoundPlayback>()) {
  applyVolumes();
  _isMobile = ApplicationConfig::isMobile();
  // The game's own tracks change in the middle of a move (five moves left,
  // a won level's play-out): their ids and room for the current one are
  // made with the manager, not by the first change.
  std::size_t longest = 0;
  for (const char* id : {Sounds::MAIN_THEME, Sounds::GAME_PLAY_THEME, Sounds::AUTO_GAME_THEME, Sounds::AFTER_BUY_MOVES,
                         Sounds::LEFT5_MOVES}) {
    _fadedIds.emplace(id);
    longest = std::max(longest, std::char_traits<char>::length(id));
  }
  // The longest of the five is "music_moves_bought" with 18 characters, so assigning any of them
  // later fits the reserved room.
  _lastMusic.reserve(longest);
}

SoundManager::~SoundManager() {
  listenLoader(false);
  // A juggler that is no longer the current one may be gone already.
  if (_isInJuggler && _juggler && _juggler == lumen::animation::Juggler::current()) _juggler->remove(this);
  // Only when a jingle's end is still due: a manager held by a static may go
  // after the tween engine.
  if (_pendingJingleEnds > 0) vantrel::game::Delayed::killCallsTo2(VolumeBack(this, &SoundManager::setMusicVolumeBack));
}

// The getters are virtual: a subclass's values apply from init on, once the
// object is whole.
void SoundManager::applyVolumes() {
  _soundPlayblack->mMusicVolume = static_cast<float>(getMusicVolume());
  _soundPlayblack->mSoundVolume = static_cast<float>(getSoundVolume());
  _soundPlayblack->mJingleVolume = static_cast<float>(getJingleVolume());
  _currentMusicValue = getMusicVolume();
}

// Sets the switches directly rather than through soundEnable and musicEnable, so reading the
// settings does not save them again.
void SoundManager::init() {
  applyVolumes();
  _isMobile = ApplicationConfig::isMobile();
  if (ApplicationConfig* config = ApplicationConfig::getInstance()) _logSounds = config->isAdmin();
  _musicEnable = readToggle(domain::LocalDataConstants::MUSIC_TOGGLE) == 0;
  _soundEnable = readToggle(domain::LocalDataConstants::SOUND_TOGGLE) == 0;
  if (_soundEnable) updateTickListener();
}

// The overshoot is dropped, not carried over: with frames of 0.02 s the interval runs 0.03, 0.01,
// -0.01, so a tick comes every 0.06 s. A single frame of 0.2 s still gives one tick.
void SoundManager::advanceTime(float time) {
  _currentInterval -= time;
  if (_currentInterval <= 0) {
    tick();
    _currentInterval = PLAY_INTERVAL;
  }
}

void SoundManager::tick() {
  for (auto& [id, count] : _playQueue) {
    if (count < 1) continue;
    // Cleared before the lookup, so a sound that is not found is reported once per request and not
    // again on every tick.
    count = 0;
    if (auto sound = AssetManager::getSound(id))
      _soundPlayblack->playSound(sound);
    else
      Cc::errorch("SoundManager", "Sound not found:", id);
  }
}

void SoundManager::playSound(const std::string& id) {
  if (!_soundEnable) return;
  auto it = _playQueue.find(id);
  // Asked for already since the last tick: the sound was made available
  // then, and its unload pushed back less than a tick ago.
  const bool waiting = it != _playQueue.end() && it->second >= 1;
  if (_isMobile && !waiting)
    if (ISoundLoader* loader = soundLoader()) loader->useSound(id);
  if (_logSounds) Cc::logch("Sound", "Play sound", id);
  if (it == _playQueue.end())
    _playQueue.emplace(id, 1);
  else
    it->second = it->second < 1 ? 1 : it->second + 1;
}

// With muteChange the same-track check and the fade-out are both skipped, which lets musicEnable
// restart the track already in _lastMusic. In that call id refers to _lastMusic itself, so the
// assignment below must stay harmless for the same string.
void SoundManager::playMusic(const std::string& id, bool muteChange) {
  if (!_lastMusic.empty() && !muteChange) {
    if (_lastMusic == id) return;
    stopMusic(_lastMusic, true);
  }
  // Recorded even while music is off, so that switching it on later starts the track asked for
  // last.
  _lastMusic = id;
  if (id.empty() || !_musicEnable) return;
  if (_logSounds) Cc::logch("Sound", "Play music", id);
  if (AssetManager::getSound(id)) {
    // A loaded track takes the same path as one that has just arrived, through a locally made
    // event.
    foundation::events::Event now("complete");
    playMusicHandler(now);
    return;
  }
  ISoundLoader* loader = soundLoader();
  if (!loader) return;
  // Listening comes first because a loader may send "complete" from within addMusicSound, as
  // BuiltinSoundLoader does.
  listenLoader(true);
  loader->addMusicSound(id);
}

// The flag keeps at most one registration, so repeated calls with the same value do nothing.
void SoundManager::listenLoader(bool on) {
  ISoundLoader* loader = soundLoader();
  if (!loader || on == _listeningLoader) return;
  _listeningLoader = on;
  const foundation::events::EventListener listener(this, &SoundManager::playMusicHandler);
  if (on)
    loader->addEventListenerOnLoaderOnComplete(listener);
  else
    loader->removeEventListenerOnLoaderOnComplete(listener);
}

// Plays what _lastMusic names now, not the track whose load ended, and checks the switch again
// because it may have changed during the load. While a jingle sounds, the track starts at the
// lowered volume, since the back-end applies mMusicVolume.
void SoundManager::playMusicHandler(foundation::events::Event&) {
  listenLoader(false);
  auto sound = AssetManager::getSound(_lastMusic);
  if (sound && _musicEnable) _soundPlayblack->playMusic(sound, _lastMusic, 0, true, nullptr);
}

void SoundManager::playJingle(const std::string& id, Callback0 onComplete) {
  if (_isMobile)
    if (ISoundLoader* loader = soundLoader()) loader->useSound(id);
  auto sound = AssetManager::getSound(id);
  // A jingle needs just one of the two switches. When it cannot play, onComplete runs at once, so
  // a caller waiting for the end still goes on.
  if ((!_musicEnable && !_soundEnable) || !sound) {
    if (onComplete) onComplete();
    return;
  }
  if (_logSounds) Cc::logch("Sound", "Play jingle", id);
  // Must precede the lowering: stopJingles ends in setMusicVolumeBack, which raises the music
  // volume again.
  stopJingles();
  _currentMusicValue = MUSIC_LOWERED_VOLUME;
  // The stored volume covers a track started during the jingle; the fade covers the one already
  // sounding.
  _soundPlayblack->mMusicVolume = static_cast<float>(MUSIC_LOWERED_VOLUME);
  _soundPlayblack->fade(_lastMusic, getMusicFadeoutTime(), MUSIC_LOWERED_VOLUME, nullptr);
  _soundPlayblack->playJingle(sound, id);
  auto played = std::make_shared<PlayedSound>(id, sound);
  _waitJingles.push_back(played);
  ++_pendingJingleEnds;
  // The end is timed from the clip's length, not reported by the host. Stopping the jingle early
  // leaves this call due, so its onComplete still runs at the planned time.
  vantrel::game::Delayed::call2(static_cast<float>(sound->soundLength()),
                                VolumeBack(this, &SoundManager::setMusicVolumeBack), std::move(onComplete),
                                std::move(played));
}

// Example: jingle A of 2 s starts at 0 and B of 3 s replaces it at 1. A's call at 2 finds nothing
// to erase and B still waiting, so the music stays lowered; B's call at 4 empties the list and
// fades it back in. A null jingle comes from stopJingles and leaves the pending count alone.
void SoundManager::setMusicVolumeBack(Callback0 onComplete, std::shared_ptr<PlayedSound> jingle) {
  if (jingle) {
    std::erase(_waitJingles, jingle);
    --_pendingJingleEnds;
  }
  if (_waitJingles.empty()) {
    if (_logSounds) Cc::logch("Sound", "Resume music", _lastMusic);
    const double volume = _musicMuted ? 0.0 : getMusicVolume();
    _currentMusicValue = volume;
    _soundPlayblack->mMusicVolume = static_cast<float>(volume);
    _soundPlayblack->fade(_lastMusic, getMusicFadeinTime(), volume, nullptr);
  }
  // Last, so a callback that starts another jingle finds the list and volumes already settled.
  if (onComplete) onComplete();
}

// Leaves _lastMusic as it is, which musicEnable relies on to resume the track. With a fade,
// stopping and unloading wait for the fade's end.
void SoundManager::stopMusic(const std::string& id, bool fade) {
  if (id.empty()) return;
  if (fade) {
    // Elements of a std::set keep their address when others are inserted, and no id is removed
    // here, so the pointer is still valid when the fade ends.
    const std::string* kept = &*_fadedIds.insert(id).first;
    _soundPlayblack->fade(id, getMusicFadeoutTime(), 0,
                          Callback0::lambda([this, kept] { onFadeComplete(*kept); }));
  } else
    onFadeComplete(id);
}

// The channel is stopped before the loader is told to drop the data it was playing.
void SoundManager::onFadeComplete(const std::string& id) {
  _soundPlayblack->stopMusic(id);
  if (ISoundLoader* loader = soundLoader()) loader->unloadMusic(id);
}

void SoundManager::stopJingles() {
  ISoundLoader* loader = soundLoader();
  // Unloading may end in callbacks that touch the list.
  const auto jingles = std::move(_waitJingles);
  // A moved-from vector has no guaranteed content, and setMusicVolumeBack below needs the list to
  // be empty.
  _waitJingles.clear();
  for (const auto& jingle : jingles) {
    _soundPlayblack->stopJingle(jingle->id);
    if (loader) loader->unloadMusic(jingle->id);
    Cc::logch("Sound", "Stop jingle", jingle->id);
  }
  setMusicVolumeBack(nullptr, nullptr);
}

void SoundManager::soundEnable(bool value) {
  if (value == _soundEnable) return;
  _soundEnable = value;
  // Jingles may sound while either switch is on, so they are cut only when both are off.
  if (!_musicEnable && !value) stopJingles();
  saveSettings();
  updateTickListener();
}

// The switch is set before playMusic, which would otherwise return without starting anything.
// Switching off stops the track at once, without a fade.
void SoundManager::musicEnable(bool value) {
  if (value == _musicEnable) return;
  _musicEnable = value;
  if (value)
    playMusic(_lastMusic, true);
  else
    stopMusic(_lastMusic, false);
  if (!_musicEnable && !_soundEnable) stopJingles();
  saveSettings();
}

// Keeps the juggler it joined, so that leaving addresses the same one. With no current juggler the
// flag stays false and a later call can try again.
void SoundManager::updateTickListener() {
  if (_soundEnable && !_isInJuggler) {
    _juggler = lumen::animation::Juggler::current();
    if (!_juggler) return;
    _juggler->add(this);
    _isInJuggler = true;
  } else if (!_soundEnable && _isInJuggler) {
    if (_juggler) _juggler->remove(this);
    _juggler = nullptr;
    _isInJuggler = false;
  }
}

// Uses the fade-out time in both directions, so unmuting also takes 0.2 s by default, not the
// fade-in's 0.8 s.
void SoundManager::musicVolume(double value) {
  _soundPlayblack->mMusicVolume = static_cast<float>(value);
  _soundPlayblack->fade(_lastMusic, getMusicFadeoutTime(), value, nullptr);
}

void SoundManager::muteMusic() {
  // Remembered so that a jingle ending while muted brings the music back to 0 instead of its
  // normal volume.
  _musicMuted = true;
  musicVolume(0);
}

void SoundManager::unmuteMusic() {
  _musicMuted = false;
  musicVolume(getMusicVolume());
}

bool SoundManager::hasPlayingOneOfSoundsNow(const std::vector<std::string>&) const { return false; }

void SoundManager::saveSettings() {
  _soundPlayblack->saveSettings(_soundEnable, _musicEnable,
                                foundation::Callback<void(foundation::Value)>(this, &SoundManager::setSoundChange));
}

void SoundManager::setSoundChange(foundation::Value data) {
  Cc::log("CHANGED Music: " + data["music"].toString() + ", Sound: " + data["sound"].toString());
}

}  // namespace vantrel::sound
