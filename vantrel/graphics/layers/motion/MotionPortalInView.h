#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "vantrel/graphics/layers/motion/MotionView.h"

namespace lumen::text {
class TextField;
}

namespace vantrel::graphics::layers::motion {

// A motion line's portal entrance: shut while keys are missing (their count
// shown in the clip's text slot), open when none are.
class MotionPortalInView : public MotionView {
 public:
  static constexpr const char* GRAPHICS_NAME_PREFIX = "motion_portal_in_lvl_";
  static constexpr const char* ANIMATION_NAME_PREFIX = "motion_portal_in_destroy_lvl_";
  static constexpr const char* MOTION_PORTAL_IN_EFFECT = "motion_portal_in_effect";

  // An empty 80 x 40 text field, its pivot centred horizontally and at the
  // given vertical alignment, kerning off; null when the font is unknown.
  static std::shared_ptr<lumen::text::TextField> create(const std::string& font, float size, std::uint32_t colour,
                                                         const char* vAlign);

  MotionPortalInView();
  ~MotionPortalInView() override;

  void initialise() override;
  float createView(const std::string& id, bool loop = true, Done onComplete = {}) override;
  void updateView() override;
  void removeView() override;
  float explode() override;
  float portalEffect() override;
  virtual void createTextFied();
  virtual void pauseExplode();
  virtual std::string textLayer() const { return "textConteiner"; }
  void dispose() override;

  lumen::text::TextField* textField() const { return _textFied.get(); }
  // The id of the clip shown now, "" without one.
  const std::string& clipId() const { return _clipId; }

 protected:
  // The title's default font, or the built-in one.
  static std::string defaultFont();

  std::shared_ptr<lumen::text::TextField> _textFied;

 private:
  Done pauseExplodeCall() { return Done(this, &MotionPortalInView::callPauseExplode); }
  void callPauseExplode() { pauseExplode(); }
  std::string _clipId;
  bool _closed = false;
};

}  // namespace vantrel::graphics::layers::motion
