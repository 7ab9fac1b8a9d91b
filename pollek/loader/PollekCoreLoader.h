#pragma once
#include <memory>
#include <string>

#include "vantrel/loader/CoreLoader.h"

namespace pollek::loader {

// The title's catalogue: the loading views' library, the granny room and
// its dish icons on top of the engine's.
class PollekCoreLoader : public vantrel::loader::CoreLoader {
 public:
  static constexpr const char* STATE_LOADER = "STATE_LOADER";
  static constexpr const char* STATE_LOADER_URL = "lumenLibs/stateLoader{gpu_format}.zip";
  static constexpr const char* GRANNY_STATE_LOCATION = "lumenLibs/grannyRoom.zip";
  static constexpr const char* DISH_ICON = "locations/dishs/dish_";

  PollekCoreLoader();

  void initLibrariesUrls() override;
  // The loading views' library first, then the engine's common data.
  void loadCommonData() override;
  void loadFieldBackground(int index) override;
  void unloadFieldBackground(int index) override;
  std::shared_ptr<lumen::textures::LumenTexture> processFriendPhoto(
      const std::shared_ptr<lumen::textures::LumenTexture>& texture) override;
  virtual void loadGrannyStateResources();
  virtual void loadDishIcons(const std::string& dishId);

 private:
  INJECT_DECLARE();
};

}  // namespace pollek::loader
