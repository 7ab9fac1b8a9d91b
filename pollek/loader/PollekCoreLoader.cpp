/*
 * Queues the title's own libraries and icons on the engine's resource loader. Urls are registered
 * by name during construction, and loadCommonData later looks the state loader's url up by that
 * name, so registration has to come first.
 */
#include "pollek/loader/PollekCoreLoader.h"

#include "display/textures/LumenTexture.h"
#include "foundation/utils/PhotoUtil.h"
#include "inject/reflection/ClassBuilder.h"
#include "vantrel/loader/CoreResourceLoader.h"
#include "vantrel/loader/resourceDecoders/ResourceDecoderBase.h"

namespace pollek::loader {

PollekCoreLoader::PollekCoreLoader() {
  // The engine's constructors ran only their own registrations.
  PollekCoreLoader::initLibrariesUrls();
}

// A virtual call inside a base constructor does not reach this override, so the constructor above
// calls it itself.
void PollekCoreLoader::initLibrariesUrls() {
  CoreLoader::initLibrariesUrls();
  addLibraryUrl(STATE_LOADER, STATE_LOADER_URL);
}

void PollekCoreLoader::loadCommonData() {
  _loader->addLib(getLibraryUrl(STATE_LOADER), STATE_LOADER, _graphicsFactoryDecoder);
  CoreLoader::loadCommonData();
}

void PollekCoreLoader::loadFieldBackground(int index) { CoreLoader::loadFieldBackground(index); }

void PollekCoreLoader::unloadFieldBackground(int index) { CoreLoader::unloadFieldBackground(index); }

std::shared_ptr<lumen::textures::LumenTexture> PollekCoreLoader::processFriendPhoto(
    const std::shared_ptr<lumen::textures::LumenTexture>& texture) {
  return vantrel::utils::PhotoUtil::roundPhoto(texture, 52, 24, 4);
}

// The path serves as both url and library id, so a lookup of this library needs the same constant.
void PollekCoreLoader::loadGrannyStateResources() {
  _loader->addLib(GRANNY_STATE_LOCATION, GRANNY_STATE_LOCATION, _graphicsFactoryDecoder);
}

// The id is the url without its extension: dishId "7" loads "locations/dishs/dish_7.png" under the
// id "locations/dishs/dish_7".
void PollekCoreLoader::loadDishIcons(const std::string& dishId) {
  const std::string id = DISH_ICON + dishId;
  _loader->addLib(id + ".png", id, _textureDecoder);
}

INJECT_CLASS(PollekCoreLoader, "com.tramlo.pollek.loader.PollekCoreLoader", "com.tramlo.vantrel.loader.CoreLoader",
             nullptr)
    .ctor<>();

}  // namespace pollek::loader
