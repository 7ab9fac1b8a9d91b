/*
 * Builds a praise banner from an animated clip and a templated text, and takes it off the screen
 * when the clip ends. The text object is built first and then hung in the clip's bone slot, on the
 * clip itself if the slot is missing, or directly on the banner if there is no clip. Failures
 * while building are logged and leave a poorer banner, not an exception. play() and onComplete()
 * can alternate any number of times until dispose().
 */
#include "pollek/graphics/layers/PollekComplement.h"

#include <exception>
#include <string>

#include "display/text/TextField.h"
#include "foundation/Cc.h"
#include "inject/reflection/ClassBuilder.h"
#include "vantrel/graphics/layers/ComplementData.h"
#include "vantrel/loader/AssetManager.h"
#include "vantrel/loader/AssetsLibrary.h"
#include "vantrel/loader/CoreLoaderBase.h"
#include "vantrel/loader/RigAnimationClip.h"

namespace pollek::graphics::layers {

using vantrel::graphics::layers::ComplementData;
using vantrel::loader::CoreLoaderBase;

INJECT_CLASS(PollekComplementText, "com.tramlo.pollek.graphics.layers.PollekComplementText",
             "com.tramlo.vantrel.ui.constructor.UIConstructor", "{}");

// Keeps a pointer to the data, so the data must outlive this object. Id 3 loads
// "Complement_3.json"; if building it throws, the text stays unset.
PollekComplementText::PollekComplementText(const ComplementData& data) : _data(&data) {
  name("PollekComplementText");
  const std::string templateName = "Complement_" + std::to_string(data.id()) + ".json";
  try {
    setAtlases(CoreLoaderBase::UI_ATLAS);
  } catch (const std::exception& e) {
    // The labels build without the atlas; only the glow is lost.
    Cc::errorch("UI", std::string("Praise banner without its atlas: ") + e.what());
  }
  try {
    _templateData = getTemplateData(CoreLoaderBase::UI, templateName);
    if (_templateData) buildOrUpdateUI(_templateData);
  } catch (const std::exception& e) {
    Cc::errorch("UI", "Praise banner " + templateName + " not built: " + e.what());
    return;
  }
  const std::string text = data.text();
  auto* label = dynamic_cast<lumen::text::TextField*>(getNamedObject("tfLabel"));
  if (label) label->text(text);
  if (auto* shadow = dynamic_cast<lumen::text::TextField*>(getNamedObject("tfLabel_down"))) shadow->text(text);
  // Sized after the label has its text, because the width comes from the text's bounds. Bounds 200
  // wide give a glow of 264, placed at x -132 so that it is centred on the origin.
  if (lumen::display::DisplayObject* glow = getNamedObject("Glow_1"); glow && label) {
    glow->width(static_cast<float>(label->textBounds().width + GLOW_EXTRA_WIDTH));
    glow->x(-glow->width() / 2);
  }
}

PollekComplementText::~PollekComplementText() = default;

PollekComplement::PollekComplement(const ComplementData& data) : _data(&data) {
  name("PollekComplement");
  if (auto library = vantrel::loader::AssetManager::getByName("COMMON"))
    _clip = library->createRigAnimationClip(CLIP);
  if (!_clip) Cc::errorch("UI", std::string("Praise banner without its clip ") + CLIP);
  _text = std::make_shared<PollekComplementText>(data);
  if (!_clip) {
    addChild(_text);
    return;
  }
  addChild(_clip);
  if (lumen::display::DisplayObjectContainer* slot = _clip->getBoneSlot(TEXT_SLOT))
    slot->addChild(_text);
  else
    _clip->addChild(_text);
}

PollekComplement::~PollekComplement() = default;

void PollekComplement::play() {
  // Without its clip nothing would ever take the banner down.
  if (!_clip) {
    onComplete();
    return;
  }
  // Weak, because the banner owns the clip that runs this callback: a strong pointer would make a
  // cycle. The banner must already be held by a shared_ptr here.
  std::weak_ptr<PollekComplement> self = sharedFromThis<PollekComplement>();
  _clip->gotoAndPlay(CLIP, 1, [self] {
    if (auto banner = self.lock()) banner->onComplete();
  });
}

void PollekComplement::onComplete() { removeFromParent(false); }

// Once the clip is dropped, a later play() only takes the banner off its parent.
void PollekComplement::dispose() {
  if (_clip) _clip->destroy();
  _clip.reset();
  _text.reset();
  DisplayObjectContainer::dispose();
}

}  // namespace pollek::graphics::layers
