#pragma once
#include <memory>
#include <string>

#include "foundation/events/EventDispatcher.h"
#include "vantrel/sound/ISoundLoader.h"

namespace vantrel::loader::resourceDecoders {
class SoundDecoder;
}

namespace vantrel::sound {

// The sound side of the catalogue for a start without one: the built-in
// sound packs ("Embed/embed_resources" under SOUNDS_ROOT) and single music
// files read through one sound decoder with the packs' warm-up lists.
// Loads finish at once; "complete" follows each music request.
class BuiltinSoundLoader : public foundation::events::EventDispatcher, public ISoundLoader {
 public:
  static constexpr const char* SOUNDS_ROOT = "sound/";
  static constexpr const char* SOUNDS_COMMON_DATA = "common_data_sounds.zip";
  static constexpr const char* SOUNDS_MAP_CORE = "map_core_sounds.zip";
  static constexpr const char* SOUNDS_FIELD_CORE = "field_core_sounds.zip";

  explicit BuiltinSoundLoader(bool isMobile);
  ~BuiltinSoundLoader() override;

  // The built-in pack of that id; false (logged) when the build has none.
  bool loadPack(const std::string& packId);

  void useSound(const std::string& id) override;
  void addMusicSound(const std::string& id) override;
  void unloadMusic(const std::string& id) override;
  void addEventListenerOnLoaderOnComplete(const foundation::events::EventListener& listener) override;
  void removeEventListenerOnLoaderOnComplete(const foundation::events::EventListener& listener) override;

  loader::resourceDecoders::SoundDecoder& decoder() { return *_decoder; }

 private:
  std::shared_ptr<loader::resourceDecoders::SoundDecoder> _decoder;
};

}  // namespace vantrel::sound
