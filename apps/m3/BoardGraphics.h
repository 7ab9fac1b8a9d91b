#pragma once
#include <memory>
#include <string>

namespace vantrel::graphics {
class StoneAssets;
class StoneViewClassMap;
}  // namespace vantrel::graphics
namespace vantrel::loader {
class AssetsLibrary;
class ExtLumenFactory;
}  // namespace vantrel::loader

namespace m3 {

// The board's graphics for a level with a screen: the demo skeletons as the
// "GFX" library, the title's stone assets and visual classes, and every
// pooled armature warmed. Needs an engine back-end; one at a time. The
// process-wide pools and tables are reset when it goes.
class BoardGraphics {
 public:
  // Throws std::runtime_error when a skeleton of the pack cannot be read.
  explicit BoardGraphics(const std::string& contentDir);
  ~BoardGraphics();
  BoardGraphics(const BoardGraphics&) = delete;
  BoardGraphics& operator=(const BoardGraphics&) = delete;

  vantrel::graphics::StoneAssets& assets() const { return *_assets; }

 private:
  std::shared_ptr<vantrel::loader::ExtLumenFactory> _factory;
  std::shared_ptr<vantrel::loader::AssetsLibrary> _library;
  std::shared_ptr<vantrel::graphics::StoneAssets> _assets;
  std::unique_ptr<vantrel::graphics::StoneViewClassMap> _classMap;
};

}  // namespace m3
