#pragma once
#include <memory>
#include <vector>

#include "display/animation/IAnimatable.h"
#include "display/text/BitmapFont.h"

namespace lumen::display {
class DisplayObject;
}
namespace lumen::animation {
class Juggler;
}

namespace lumen::text {

// A bitmap font whose texture holds distances to the glyph outlines: sharp at
// any size, with a glow or a drop shadow drawn by the shader. The edge band
// depends on the size a field is seen at, so the font watches each field's
// world scale every frame and rewrites the band only when it changed.
class SdfBitmapFont : public BitmapFont, public animation::IAnimatable {
 public:
  // A description without "outline" throws XMLParseError.
  SdfBitmapFont(TexturePtr texture, std::string_view fontXml);
  ~SdfBitmapFont() override;

  void dispose() override;
  void addManagedTextfield(TextField* field) override;
  void removeManagedTextfield(TextField* field) override;
  void updateMaterialForTextfield(TextField& field) override;
  void parseFontInfo(host::engine::XmlReader& reader) override;
  float getXAdvanceFromStyle(const TextStyle* style) override;
  void applyStyle(TextField& field) override;
  void advanceTime(float time) override;

  void updateScale(TextField& field, float worldScale);
  static float getAbsoluteTargetScale(const display::DisplayObject& object);

  float outline() const { return mOutline; }
  std::size_t managedCount() const { return mObjects.size(); }
  // Counts updateScale calls, for tests of the once-per-change rule.
  std::size_t scaleUpdates() const { return mScaleUpdates; }

 private:
  float mOutline = 0;
  std::unique_ptr<MaterialManager> mGlowMaterialManger;
  std::unique_ptr<MaterialManager> mShadowMaterialManger;
  std::vector<TextField*> mObjects;
  animation::Juggler* mJuggler = nullptr;
  std::size_t mScaleUpdates = 0;
  bool mDisposed = false;
};

}  // namespace lumen::text
