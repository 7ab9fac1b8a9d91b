/*
 * Plays clips on host audio sources and keeps the volumes that new plays start with. Short sounds
 * share mSoundSource, while music and jingles look up a channel in mChanells by track id. A fade
 * works on an existing channel's "volume" property through a tween, so it has an effect only after
 * that id was played. Changing a stored volume does not alter a channel that is already sounding.
 */
#include "vantrel/sound/SoundPlayback.h"

#include "display/game/Delayed.h"
#include "display/tween/RepeatTween.h"
#include "display/tween/TweenVars.h"
#include "foundation/Value.h"
#include "host/audio/AudioDevice.h"
#include "host/system/PreferencesStore.h"
#include "vantrel/domain/LocalData.h"
#include "vantrel/domain/LocalDataConstants.h"
#include "vantrel/sound/ChanellWrapper.h"
#include "vantrel/sound/SoundExt.h"

namespace vantrel::sound {

// createChanell is virtual, but during construction this class's own version runs, not a
// subclass's.
SoundPlayback::SoundPlayback() : mSoundSource(createChanell()) {}

SoundPlayback::~SoundPlayback() {
  // A fade still running would call back into its owner. Only after a
  // fade: a back-end held by a static may go after the tween engine.
  if (_faded)
    for (const auto& [id, channel] : mChanells) tween::RepeatTween::killTweensOf(channel);
}

std::shared_ptr<ChanellWrapper> SoundPlayback::createChanell() {
  return std::make_shared<ChanellWrapper>(host::audio::AudioDevice::createSource());
}

void SoundPlayback::playSound(const std::shared_ptr<SoundExt>& sound) {
  if (sound && sound->clip()) mSoundSource->source->playOneShot(sound->clip(), mSoundVolume);
}

// Playing an id again reuses its channel and resets clip, volume and looping. onComplete is timed
// to one clip length, even for a looping track.
void SoundPlayback::playMusic(const std::shared_ptr<SoundExt>& sound, const std::string& trackId, double,
                              bool loop, Callback0 onComplete) {
  if (!sound) return;
  auto it = mChanells.find(trackId);
  if (it == mChanells.end()) it = mChanells.emplace(trackId, createChanell()).first;
  auto& source = *it->second->source;
  source.volume(mMusicVolume);
  source.clip(sound->clip());
  source.loop(loop);
  source.play();
  if (onComplete) vantrel::game::Delayed::call0(static_cast<float>(sound->soundLength()), std::move(onComplete));
}

void SoundPlayback::playJingle(const std::shared_ptr<SoundExt>& sound, const std::string& trackId) {
  playMusic(sound, trackId, 0, false, nullptr);
  // playMusic has just applied the music volume, which is 0 while the manager lowers the music;
  // without this line the jingle would be silent.
  if (ChanellWrapper* channel = chanell(trackId)) channel->volume(mJingleVolume);
}

void SoundPlayback::fade(const std::string& trackId, double seconds, double volume, Callback0 onComplete) {
  if (trackId.empty()) return;
  auto it = mChanells.find(trackId);
  if (it == mChanells.end()) return;
  // Ends an earlier fade on the channel, so that two tweens do not pull its volume in different
  // directions.
  tween::RepeatTween::killTweensOf(it->second);
  _faded = true;
  auto vars = std::make_shared<tween::TweenVars>();
  vars->prop("volume", static_cast<float>(volume));
  if (onComplete) vars->onComplete(std::move(onComplete));
  tween::RepeatTween::to(it->second, static_cast<float>(seconds), vars);
}

void SoundPlayback::stopMusic(const std::string& trackId) {
  if (ChanellWrapper* channel = chanell(trackId)) channel->source->stop();
}

void SoundPlayback::stopJingle(const std::string& trackId) { stopMusic(trackId); }

void SoundPlayback::setMusicVolume(double volume) { mMusicVolume = static_cast<float>(volume); }

void SoundPlayback::initialize(double music, double sound, double jingle) {
  mMusicVolume = static_cast<float>(music);
  mSoundVolume = static_cast<float>(sound);
  mJingleVolume = static_cast<float>(jingle);
}

void SoundPlayback::saveSettings(bool soundOn, bool musicOn, foundation::Callback<void(foundation::Value)>) {
  // Stored inverted: 0 means on and 1 means off, as SoundManager::init reads it.
  const int music = musicOn ? 0 : 1;
  const int sound = soundOn ? 0 : 1;
  if (domain::LocalData* data = domain::LocalData::getInstance()) {
    data->setInt(domain::LocalDataConstants::MUSIC_TOGGLE, music);
    data->setInt(domain::LocalDataConstants::SOUND_TOGGLE, sound);
    data->flush();
    return;
  }
  // No game section yet (tools, tests): the store itself.
  host::system::PreferencesStore::setInt(domain::LocalDataConstants::MUSIC_TOGGLE, music);
  host::system::PreferencesStore::setInt(domain::LocalDataConstants::SOUND_TOGGLE, sound);
  host::system::PreferencesStore::save();
}

// The pointer is borrowed from mChanells, which owns the channel.
ChanellWrapper* SoundPlayback::chanell(const std::string& trackId) const {
  auto it = mChanells.find(trackId);
  return it == mChanells.end() ? nullptr : it->second.get();
}

}  // namespace vantrel::sound
