#pragma once
#include <memory>
#include <string>

namespace lumen::textures {
class LumenTexture;
}

namespace lumen::text {

// The built-in minimal font's texture and description (face "mini"), read
// from the built-in resources folder.
class MiniBitmapFont {
 public:
  static std::shared_ptr<textures::LumenTexture> texture();
  static std::string xml();
  // Where the built-in resources lie ("Embed/lumenLibs/fonts/mini.{png,xml}"
  // below it); the build's content folder by default.
  static const std::string& resourceFolder();
  static void resourceFolder(std::string folder);
};

}  // namespace lumen::text
