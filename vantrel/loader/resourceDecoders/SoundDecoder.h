#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "vantrel/loader/resourceDecoders/ResourceDecoderBase.h"

namespace tween {
class RepeatTween;
}

namespace vantrel::sound {
class SoundExt;
}

namespace vantrel::loader::resourceDecoders {

// Registers the sounds of sound packs and single music files. A mobile build
// keeps a pack in its bundle and decodes a sound on first use (the warm-up
// lists on arrival), then unloads it UNLOAD_DELAY after its last use;
// warm-up sounds stay. Other builds decode a whole pack on arrival. Only
// built-in packs carry sounds: a downloaded (zip) pack is refused.
class SoundDecoder : public ResourceDecoderBase {
 public:
  static constexpr float UNLOAD_DELAY = 300;
  using SoundLists = std::map<std::string, std::vector<std::string>>;

  SoundDecoder(SoundLists warmUpList, bool isMobile);
  ~SoundDecoder() override;
  std::string className() const override { return "com.tramlo.vantrel.loader.resourceDecoders.SoundDecoder"; }

  void decode(const foundation::Value& item, const std::string& libId) override;
  virtual void useSound(const std::string& id);
  virtual void decodeSingleSound(const std::string& id, bool keepAlive);
  virtual void unloadSoundByTimeout(std::string id);
  virtual void clearSoundLib(const std::string& pack);
  virtual void warmUpSounds(const std::vector<std::string>& ids);
  virtual void decodeSoundsPack(const foundation::Value& item, const std::string& libId);
  virtual void addSound(const std::string& name, std::shared_ptr<sound::SoundExt> sound, const std::string& pack);

  // The extension of sound files in packs ("mp3"), which the ids leave out.
  static void setSoundsFormat(std::string format);
  static const std::string& soundsFormat();

  bool hasPendingUnload(const std::string& id) const { return _unloadDelayedCalls.count(id) != 0; }
  const SoundLists& soundsByLibName() const { return _soundsByLibName; }

 private:
  void scheduleUnload(const std::string& id);
  void cancelUnload(const std::string& id);
  std::string withoutFormat(std::string fileName) const;

  SoundLists _warmUpList;
  bool _isMobile;
  SoundLists _soundsByLibName;
  std::map<std::string, std::shared_ptr<IAssetWrapper>> _libByName;
  std::map<std::string, std::string, std::less<>> _libName;
  std::map<std::string, std::shared_ptr<tween::RepeatTween>, std::less<>> _unloadDelayedCalls;
  // When each pending unload was scheduled: a burst of uses in one frame
  // schedules it once.
  std::map<std::string, double, std::less<>> _unloadScheduledAt;
};

}  // namespace vantrel::loader::resourceDecoders
