/*
 * Reads sound packs and single music files out of the embedded resources and hands them to one
 * SoundDecoder, which keeps them under the pack or track id. loadPack passes a whole pack listing,
 * while addMusicSound decodes one file into a clip first. Everything runs inside the call,
 * "complete" included, so a listener has to be registered before addMusicSound is called.
 */
#include "vantrel/sound/BuiltinSoundLoader.h"

#include "foundation/Cc.h"
#include "foundation/events/Event.h"
#include "host/audio/AudioDecoder.h"
#include "host/system/BuiltinResources.h"
#include "vantrel/loader/EmbedAssetWrapper.h"
#include "vantrel/loader/nativeLoaders/EmbedResourceManager.h"
#include "vantrel/loader/resourceDecoders/SoundDecoder.h"
#include "vantrel/sound/SoundExt.h"
#include "vantrel/sound/Sounds.h"

namespace vantrel::sound {

using loader::nativeLoaders::EmbedResourceManager;
using loader::resourceDecoders::SoundDecoder;

namespace {

// Copies an id array into owned strings; every entry must be non-null, because a std::string
// cannot be built from a null pointer.
std::vector<std::string> listOf(const auto& ids) { return {ids.begin(), ids.end()}; }

}  // namespace

BuiltinSoundLoader::BuiltinSoundLoader(bool isMobile)
    : _decoder(std::make_shared<SoundDecoder>(
          SoundDecoder::SoundLists{{SOUNDS_COMMON_DATA, listOf(Sounds::COMMON_MOST_USED)},
                                   {SOUNDS_FIELD_CORE, listOf(Sounds::FIELD_MOST_USED)}},
          isMobile)) {}

BuiltinSoundLoader::~BuiltinSoundLoader() = default;

bool BuiltinSoundLoader::loadPack(const std::string& packId) {
  const std::string path = SOUNDS_ROOT + packId;
  const foundation::Value table = EmbedResourceManager::getLibData(path);
  // A pack must exist, be no single file and list its contents as a map; anything else is logged
  // and refused before the decoder sees it.
  if (!EmbedResourceManager::hasLib(path) || EmbedResourceManager::isFile(path) || !table.isMap()) {
    Cc::warnch("Sound", "No built-in sound pack " + path);
    return false;
  }
  _decoder->decode(foundation::Value(std::make_shared<loader::EmbedAssetWrapper>(table)), packId);
  return true;
}

void BuiltinSoundLoader::useSound(const std::string& id) { _decoder->useSound(id); }

void BuiltinSoundLoader::addMusicSound(const std::string& id) {
  // The path is root, id and the decoder's format as extension, so id "music" gives "sound/music."
  // followed by that format.
  const std::string path = SOUNDS_ROOT + id + "." + SoundDecoder::soundsFormat();
  const auto resource = EmbedResourceManager::hasLib(path) && EmbedResourceManager::isFile(path)
                            ? EmbedResourceManager::getResourcePath(path)
                            : std::nullopt;
  const auto bytes = resource && !resource->empty() ? host::system::BuiltinResources::read(*resource) : std::nullopt;
  // A missing track is skipped, as the catalogue skips it: the music stays silent.
  if (!bytes) {
    Cc::warnch("Sound", "No built-in music " + path);
  } else {
    std::string error;
    if (auto clip = host::audio::AudioDecoder::decode(*bytes, id, &error))
      _decoder->decode(foundation::Value(std::make_shared<SoundExt>(std::move(clip))), id);
    else
      Cc::errorch("Sound", "Music refused: " + error);
  }
  // Sent after a missing or refused track too, so a waiting listener is released whatever the
  // outcome.
  foundation::events::Event complete("complete");
  dispatchEvent(complete);
}

void BuiltinSoundLoader::unloadMusic(const std::string& id) { _decoder->clearSoundLib(id); }

void BuiltinSoundLoader::addEventListenerOnLoaderOnComplete(const foundation::events::EventListener& listener) {
  addEventListener("complete", listener);
}

void BuiltinSoundLoader::removeEventListenerOnLoaderOnComplete(const foundation::events::EventListener& listener) {
  removeEventListener("complete", listener);
}

}  // namespace vantrel::sound
