#pragma once
#include <string>

#include "inject/reflection/InjectDeclare.h"
#include "vantrel/graphics/FieldWrapper.h"

namespace vantrel::graphics::layers {
class GravityHintLayaer;
class IceCreamHintLayaer;
}  // namespace vantrel::graphics::layers

namespace pollek::graphics {

// The title's board view: the gravity and ice-cream tips under the stones,
// the title's bonus play-out, and a background held to the top right that
// reaches further down in portrait.
class PollekFieldWrapper : public vantrel::graphics::FieldWrapper {
 public:
  // How far the background reaches below the board's area in portrait.
  static constexpr int EXTRA_SIZE_BOTTOM = 75;

  PollekFieldWrapper();
  ~PollekFieldWrapper() override;

  void dispose() override;
  void initLayers() override;
  const inject::reflection::ClassInfo* bonusStateClass() const override;
  std::string backHAlign() const override { return "right"; }
  std::string backVAlign() const override { return "top"; }
  void resizeBack(float pWidth, float pHeight, float fieldScale) override;

  vantrel::graphics::layers::GravityHintLayaer* _gravityHints = nullptr;
  vantrel::graphics::layers::IceCreamHintLayaer* _iceCreamHintLayaer = nullptr;

 private:
  INJECT_DECLARE();

  bool _hintsPlaced = false;
};

}  // namespace pollek::graphics
