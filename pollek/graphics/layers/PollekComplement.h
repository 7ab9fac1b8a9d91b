#pragma once
#include <memory>

#include "display/display/DisplayObjectContainer.h"
#include "vantrel/ui/constructor/UIConstructor.h"

namespace vantrel::graphics::layers {
class ComplementData;
}
namespace vantrel::loader {
class RigAnimationClip;
}
namespace vantrel::ui::constructor {
class TemplateData;
}

namespace pollek::graphics::layers {

// The banner's text: its template's two labels and the glow under them.
class PollekComplementText : public vantrel::ui::constructor::UIConstructor {
 public:
  static constexpr double GLOW_EXTRA_WIDTH = 64;

  INJECT_DECLARE();
  explicit PollekComplementText(const vantrel::graphics::layers::ComplementData& data);
  ~PollekComplementText() override;

 private:
  const vantrel::graphics::layers::ComplementData* _data;
  std::shared_ptr<vantrel::ui::constructor::TemplateData> _templateData;
  std::shared_ptr<vantrel::loader::RigAnimationClip> _clip;
};

// One praise banner: the "AnimComplement" clip with the text in its slot.
// Built once per id and level, shown again from the start on each use.
class PollekComplement : public lumen::display::DisplayObjectContainer {
 public:
  static constexpr const char* CLIP = "AnimComplement";
  static constexpr const char* TEXT_SLOT = "TextComp";

  explicit PollekComplement(const vantrel::graphics::layers::ComplementData& data);
  ~PollekComplement() override;

  virtual void play();
  // Leaves its parent, undisposed, so that it can be shown again.
  virtual void onComplete();

  void dispose() override;
  const std::shared_ptr<vantrel::loader::RigAnimationClip>& clip() const { return _clip; }
  const std::shared_ptr<PollekComplementText>& text() const { return _text; }

 private:
  const vantrel::graphics::layers::ComplementData* _data;
  std::shared_ptr<vantrel::ui::constructor::TemplateData> _templateData;
  std::shared_ptr<vantrel::loader::RigAnimationClip> _clip;
  std::shared_ptr<PollekComplementText> _text;
};

}  // namespace pollek::graphics::layers
