#pragma once
#include <memory>

#include "display/display/Sprite.h"

namespace lumen::textures {
class LumenTexture;
}
namespace vantrel::loader {
class IAssetWrapper;
class ExtLumenFactory;
class RigAnimationClip;
}  // namespace vantrel::loader

namespace pollek::preloader {

// The title's skeletal "Preloader" animation, built from the built-in
// library alone: nothing has been downloaded when it first shows.
class PollekPreloaderAnimation : public lumen::display::Sprite {
 public:
  static constexpr const char* ARMATURE = "Preloader";
  static constexpr const char* ANIMATION = "Preloader";

  // The built-in library.
  PollekPreloaderAnimation();
  // Another library of the same shape (the loader may answer later).
  explicit PollekPreloaderAnimation(std::shared_ptr<vantrel::loader::IAssetWrapper> lib);
  ~PollekPreloaderAnimation() override;

  void dispose() override;
  virtual void initLibrary();
  // Ignored once disposed: a texture that comes late touches nothing.
  virtual void onTextureLoaded(std::shared_ptr<lumen::textures::LumenTexture> texture);
  virtual void initAnimation();

  vantrel::loader::RigAnimationClip* clip() const { return _clip.get(); }
  vantrel::loader::ExtLumenFactory* factory() const { return _factory.get(); }
  bool isDisposed() const { return _isDisposed; }

 private:
  std::shared_ptr<vantrel::loader::IAssetWrapper> _lib;
  std::shared_ptr<vantrel::loader::ExtLumenFactory> _factory;
  std::shared_ptr<vantrel::loader::RigAnimationClip> _clip;
  // Dropped on dispose, so a pending texture callback sees it gone.
  std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
  bool _isDisposed = false;
};

}  // namespace pollek::preloader
