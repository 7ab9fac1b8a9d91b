/*
 * Takes in sounds by one of two paths. Off mobile, a pack becomes an asset library and its sounds
 * are registered at once. On mobile, decodeSoundsPack() records which pack holds which id;
 * useSound() then decodes on demand through decodeSingleSound() and starts or restarts an unload
 * timer. unloadSoundByTimeout() drops a sound but keeps its record, so the next use decodes it
 * again, while clearSoundLib() drops the pack with its records.
 */
#include "vantrel/loader/resourceDecoders/SoundDecoder.h"

#include <algorithm>
#include <exception>

#include "display/animation/Juggler.h"
#include "display/tween/RepeatTween.h"
#include "foundation/Cc.h"
#include "host/audio/AudioClip.h"
#include "vantrel/loader/AssetManager.h"
#include "vantrel/loader/AssetsLibrary.h"
#include "vantrel/loader/IAssetWrapper.h"
#include "vantrel/sound/SoundExt.h"

namespace vantrel::loader::resourceDecoders {

namespace {

std::string& format() {
  static std::string value = "mp3";
  return value;
}

std::shared_ptr<sound::SoundExt> soundOf(const foundation::Value& file) {
  return file.isObject() ? std::dynamic_pointer_cast<sound::SoundExt>(file.asObject()) : nullptr;
}

// Gives -1 with no current juggler; useSound() takes a negative stamp as unknown, so two such
// stamps never pass for the same frame.
double clockNow() {
  auto* juggler = lumen::animation::Juggler::current();
  return juggler ? juggler->totalTime() : -1;
}

using Unload = foundation::Callback<void(std::string)>;

}  // namespace

void SoundDecoder::setSoundsFormat(std::string value) { format() = std::move(value); }
const std::string& SoundDecoder::soundsFormat() { return format(); }

SoundDecoder::SoundDecoder(SoundLists warmUpList, bool isMobile)
    : _warmUpList(std::move(warmUpList)), _isMobile(isMobile) {}

// The pending calls are bound to this object and must not fire after it is gone.
SoundDecoder::~SoundDecoder() {
  for (auto& [id, call] : _unloadDelayedCalls)
    if (call) call->kill();
}

// Takes out each occurrence of the suffix, not just one at the end: with the "mp3" format,
// "hit.mp3" gives "hit".
std::string SoundDecoder::withoutFormat(std::string fileName) const {
  const std::string suffix = "." + soundsFormat();
  for (auto at = fileName.find(suffix); at != std::string::npos; at = fileName.find(suffix, at))
    fileName.erase(at, suffix.size());
  return fileName;
}

void SoundDecoder::decode(const foundation::Value& item, const std::string& libId) {
  if (item.isNone()) return;
  if (item.isObject())
    if (auto single = std::dynamic_pointer_cast<sound::SoundExt>(item.asObject())) {
      // A single sound acts as its own pack: name and pack are both libId.
      addSound(libId, single, libId);
      return;
    }
  // Bytes are a downloaded zip bundle, and those carry no sounds.
  if (item.isString()) {
    Cc::errorch("Sound", "Sound pack " + libId + " refused: only built-in packs carry sounds");
    return;
  }
  decodeSoundsPack(item, libId);
}

void SoundDecoder::decodeSoundsPack(const foundation::Value& item, const std::string& libId) {
  auto wrapper = getAssetWrapper(item, libId);
  if (!wrapper) return;
  const auto names = wrapper->getFileList();
  if (_isMobile) {
    // Both records must be in place before the warm-up, since decodeSingleSound() looks up the id
    // in _libName and its pack in _libByName.
    _libByName[libId] = wrapper;
    for (const auto& name : names) _libName[withoutFormat(name)] = libId;
    auto warm = _warmUpList.find(libId);
    if (warm != _warmUpList.end()) warmUpSounds(warm->second);
    return;
  }
  auto library = AssetManager::addAssetsFromAsset(libId, wrapper);
  for (const auto& name : names)
    if (auto sound = soundOf(library->getFile(name))) addSound(withoutFormat(name), sound, libId);
}

void SoundDecoder::warmUpSounds(const std::vector<std::string>& ids) {
  for (const auto& id : ids) decodeSingleSound(id, true);
}

// Goes from id to pack to bundle and returns without a log entry when either link is missing, as
// it is before the pack arrives.
void SoundDecoder::decodeSingleSound(const std::string& id, bool keepAlive) {
  auto known = _libName.find(id);
  if (known == _libName.end()) return;
  const std::string pack = known->second;
  auto wrapperIt = _libByName.find(pack);
  if (wrapperIt == _libByName.end() || !wrapperIt->second) return;
  const auto& wrapper = wrapperIt->second;
  const std::string fileName = id + "." + soundsFormat();
  auto library = AssetManager::addOneSoundFromAsset(pack, fileName, wrapper);
  auto sound = soundOf(library->getFile(fileName));
  // The library keeps the copy that an earlier unload emptied: decode afresh,
  // or the sound would come back silent.
  if (sound && sound->clip() && !sound->clip()->loaded()) {
    try {
      sound = wrapper->getSound(fileName);
    } catch (const std::exception& e) {
      Cc::errorch("Sound", "Sound " + id + " refused: " + e.what());
      sound = nullptr;
    }
  }
  if (!sound) {
    Cc::errorch("Sound", "Sound " + id + " could not be decoded from " + pack);
    return;
  }
  addSound(id, sound, pack);
  // A sound kept alive gets no timer here, and useSound() leaves a registered sound without a
  // timer alone, which is how warm-up sounds stay.
  if (!keepAlive) {
    cancelUnload(id);
    scheduleUnload(id);
  }
}

void SoundDecoder::scheduleUnload(const std::string& id) {
  _unloadDelayedCalls[id] = tween::RepeatTween::delayedCall1<std::string>(
      UNLOAD_DELAY, Unload(this, &SoundDecoder::unloadSoundByTimeout), id);
  _unloadScheduledAt[id] = clockNow();
}

void SoundDecoder::cancelUnload(const std::string& id) {
  auto it = _unloadDelayedCalls.find(id);
  if (it == _unloadDelayedCalls.end()) return;
  if (it->second) it->second->kill();
  _unloadDelayedCalls.erase(it);
  _unloadScheduledAt.erase(id);
}

// A further use restarts the full delay: a sound used again 200 into its 300 is unloaded 500 after
// the first use, not 300. A sound that is not registered, whether never decoded or unloaded since,
// is decoded now.
void SoundDecoder::useSound(const std::string& id) {
  if (AssetManager::getSound(id)) {
    auto pending = _unloadDelayedCalls.find(id);
    if (pending == _unloadDelayedCalls.end()) return;
    auto at = _unloadScheduledAt.find(id);
    // Already pushed back this frame: the same unload time again.
    if (at != _unloadScheduledAt.end() && at->second >= 0 && at->second == clockNow()) return;
    cancelUnload(id);
    scheduleUnload(id);
    return;
  }
  decodeSingleSound(id, false);
}

void SoundDecoder::addSound(const std::string& name, std::shared_ptr<sound::SoundExt> sound, const std::string& pack) {
  AssetManager::addSound(name, std::move(sound));
  if (!_isMobile) return;
  auto& list = _soundsByLibName[pack];
  if (std::find(list.begin(), list.end(), name) == list.end()) list.push_back(name);
}

// Taken by value, the id stays valid even if erasing the delayed call below frees the argument
// stored with it.
void SoundDecoder::unloadSoundByTimeout(std::string id) {
  if (auto sound = AssetManager::getSound(id)) {
    AssetManager::removeSound(id);
    sound->dispose();
  }
  // The list of decoded sounds loses the id, but _libName keeps it for the next decode.
  auto known = _libName.find(id);
  if (known != _libName.end()) {
    auto list = _soundsByLibName.find(known->second);
    if (list != _soundsByLibName.end()) std::erase(list->second, id);
  }
  _unloadDelayedCalls.erase(id);
  _unloadScheduledAt.erase(id);
}

void SoundDecoder::clearSoundLib(const std::string& pack) {
  auto list = _soundsByLibName.find(pack);
  if (list != _soundsByLibName.end()) {
    // Each sound leaves the registry before it is disposed, so a lookup there cannot return a
    // disposed one. The ids are references into the list, which is therefore erased only after the
    // loop.
    for (const auto& id : list->second) {
      if (auto sound = AssetManager::getSound(id)) {
        AssetManager::removeSound(id);
        sound->dispose();
      }
      cancelUnload(id);
    }
    _soundsByLibName.erase(list);
  }
  AssetManager::removeAssetLibrary(pack);
  std::erase_if(_libName, [&](const auto& entry) { return entry.second == pack; });
  auto wrapper = _libByName.find(pack);
  if (wrapper != _libByName.end()) {
    if (wrapper->second) wrapper->second->dispose();
    _libByName.erase(wrapper);
  }
}

}  // namespace vantrel::loader::resourceDecoders
