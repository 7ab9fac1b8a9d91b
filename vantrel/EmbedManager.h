#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace lumen::textures {
class LumenTexture;
}

namespace vantrel {

// Resources built into the application: texts by name, and texts, bytes
// and images by path in the packaged content; a placeholder texture for
// images that cannot be found.
class EmbedManager {
 public:
  virtual ~EmbedManager() = default;

  // The run's embed manager: a title installs its subclass here before
  // anything asks for one. Empty until then.
  static EmbedManager* getInstance();
  static void setInstance(std::shared_ptr<EmbedManager> instance);

  static constexpr const char* MISSING_TEXTURE = "Textures/missing";

  // A plain name: the built-in text resource of that name. A path (with a
  // "/"): the packaged text at that path. Empty (logged) when there is none.
  static std::string getText(const std::string& path);
  static std::optional<std::vector<std::uint8_t>> getBytes(const std::string& path);
  // The packaged image at path, with the image at path + "_a" as its alpha
  // channel when there is one; null when there is no image.
  static std::shared_ptr<lumen::textures::LumenTexture> getTexture(const std::string& path);
  // Loaded on the first call and kept.
  static std::shared_ptr<lumen::textures::LumenTexture> getMissingTexture();
  static int missingTextureLoads();

 protected:
  EmbedManager() = default;
};

}  // namespace vantrel
