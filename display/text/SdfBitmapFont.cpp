/*
 * Draws text from a distance texture by giving each field a shared material (plain, glow or
 * shadow) and its own shader parameters. applyStyle sets a field's effect colour and edge band;
 * after that the juggler's advanceTime lets each managed field's helper compare world scales and
 * call updateScale on a change. The managed list holds plain pointers, so a field has to remove
 * itself before it dies.
 */
#include "display/text/SdfBitmapFont.h"

#include <algorithm>
#include <cmath>

#include "display/animation/Juggler.h"
#include "display/core/Lumen.h"
#include "display/display/DisplayObject.h"
#include "display/display/MaterialManager.h"
#include "display/text/TextField.h"
#include "display/text/TextStyle.h"
#include "display/textures/LumenTexture.h"
#include "host/engine/Color.h"
#include "host/engine/Material.h"
#include "host/engine/MeshRenderer.h"
#include "host/engine/Transform.h"

namespace lumen::text {

using host::engine::Color;

namespace {
Color rgb(std::uint32_t c) {
  return Color{static_cast<float>((c >> 16) & 0xff) / 255.f, static_cast<float>((c >> 8) & 0xff) / 255.f,
               static_cast<float>(c & 0xff) / 255.f, 1};
}
}  // namespace

// build runs here and not in the base constructor, because a virtual call made there would miss
// this class's parseFontInfo, and mOutline's initialiser would afterwards overwrite the value
// read.
SdfBitmapFont::SdfBitmapFont(TexturePtr texture, std::string_view fontXml) : BitmapFont(Deferred{}) {
  build(std::move(texture), fontXml);
  mMaterialManger->shader(core::Lumen::SHADER_FONT_SDF);
  mMaterial = mMaterialManger->getSharedMaterial();
  mGlowMaterialManger = std::make_unique<MaterialManager>(core::Lumen::SHADER_FONT_SDF);
  mShadowMaterialManger = std::make_unique<MaterialManager>(core::Lumen::SHADER_FONT_SDF);
  mGlowMaterialManger->getSharedMaterial()->enableKeyword("GLOW");
  mShadowMaterialManger->getSharedMaterial()->enableKeyword("DROP_SHADOW");
  for (MaterialManager* m : {mGlowMaterialManger.get(), mShadowMaterialManger.get()}) {
    setMainTexture(*m->getSharedMaterial());
    m->getSharedMaterial()->setFloat("PixelSnap", 1);
  }
  mObjects.reserve(512);
  mJuggler = animation::Juggler::current();
  if (mJuggler != nullptr) mJuggler->add(this);
}

SdfBitmapFont::~SdfBitmapFont() {
  // The stored pointer is used only while it is still the current juggler, so one that has been
  // replaced is not touched.
  if (mJuggler != nullptr && animation::Juggler::current() == mJuggler) mJuggler->remove(this);
}

void SdfBitmapFont::dispose() {
  if (mDisposed) return;
  mDisposed = true;
  BitmapFont::dispose();
  if (mJuggler != nullptr && animation::Juggler::current() == mJuggler) mJuggler->remove(this);
  // Cleared so that the destructor does not remove the font a second time.
  mJuggler = nullptr;
  mGlowMaterialManger->dispose();
  mShadowMaterialManger->dispose();
}

void SdfBitmapFont::addManagedTextfield(TextField* field) { mObjects.push_back(field); }

void SdfBitmapFont::removeManagedTextfield(TextField* field) {
  auto it = std::find(mObjects.begin(), mObjects.end(), field);
  if (it != mObjects.end()) mObjects.erase(it);
}

void SdfBitmapFont::updateMaterialForTextfield(TextField& field) {
  const TextStyle* style = field.style();
  MaterialManager* manager = mMaterialManger.get();
  if (style != nullptr && style->type == TextStyle::STYLE_GLOW)
    manager = mGlowMaterialManger.get();
  else if (style != nullptr && style->type == TextStyle::STYLE_SHADOW)
    manager = mShadowMaterialManger.get();
  if (field.drawMode() == display::DisplayObject::DRAW_MODE_REGULAR)
    field.renderer().setSharedMaterial(manager->getSharedMaterial(field.blendMode()));
  else
    field.renderer().setSharedMaterial(manager->getMaterialForMaskID(field.blendMode(), field.maskId()));
}

void SdfBitmapFont::parseFontInfo(host::engine::XmlReader& reader) {
  BitmapFont::parseFontInfo(reader);
  mOutline = requiredNumber(reader, "outline");
}

float SdfBitmapFont::getXAdvanceFromStyle(const TextStyle* style) {
  // A glow needs room between letters: a third of the blur, capped at the outline. Blur 9 with
  // outline 6 gives 2.
  if (style != nullptr && style->type == TextStyle::STYLE_GLOW) return std::min(style->blur, mOutline) / 3;
  return 0;
}

float SdfBitmapFont::getAbsoluteTargetScale(const display::DisplayObject& object) {
  const auto& m = object.sceneTransform().localToWorldMatrix();
  // The length of the matrix's first column is the scale along x, and rotation leaves it
  // unchanged: a column (3, 4, 0) gives 5.
  return std::sqrt(m.at(0, 0) * m.at(0, 0) + m.at(1, 0) * m.at(1, 0) + m.at(2, 0) * m.at(2, 0));
}

void SdfBitmapFont::updateScale(TextField& field, float g) {
  ++mScaleUpdates;
  auto& block = field.propertyBlock();
  const float s = field.realFontSize() / mSize, o = mOutline;
  const float W = mTexture ? mTexture->width() : 1, H = mTexture ? mTexture->height() : 1;
  // Half the width of the soft edge around the 0.5 contour, narrower the larger the text is seen.
  // With s = 0.5 and g = 1 it is about 0.167, a band from 0.333 to 0.667; g = 2 halves it.
  const float c = 0.25f / (3 * s * g);
  const float lo = 0.5f - c, hi = 0.5f + c;
  block.setColor("_EdgeParams", Color{lo, hi, 2 * c, 3});
  if (const TextStyle* style = field.style()) {
    if (style->type == TextStyle::STYLE_GLOW) {
      const float b = std::min(style->blur, o);
      // k moves the glow's band outwards, to lower distances. With b half of o and s = 0.5 it is
      // 0.25, so a lower edge of 0.333 becomes 0.083. The floors 0.01 and 0.1 keep a below e.
      const float k = std::min(0.5f, b / o * 0.25f / s);
      const float a = std::max(lo - k, 0.01f), e = std::max(hi - k, 0.1f);
      block.setColor("_EffectEdgeParams", Color{a, e, e - a, 1});
    } else if (style->type == TextStyle::STYLE_SHADOW) {
      const float b = std::min(style->blur, o);
      const float k = b / o * 0.25f / s;
      // A strength up to 150 times the blur gives t = 1 and the softest shadow, with its upper
      // edge at hi + k; more strength pulls that edge in towards hi - k. Blur 2 and strength 600
      // give 0.5, which leaves it at hi.
      const float t = std::clamp(style->blur * 150 / style->strength, 0.f, 1.f);
      const float a = std::max(lo - k, 0.01f), e = std::max(hi - k + 2 * k * t, 0.1f);
      // The offset becomes a fraction of the texture, capped so that offset and blur together stay
      // within the outline: with o = 6 and b = 2, an x of 8 at s * g = 1 is cut to 4 / W.
      const float dx = std::min(o / W - b / W, o / W * style->x / o / (s * g));
      const float dy = std::min(o / H - b / H, o / H * style->y / o / (s * g));
      block.setColor("_EffectParams", Color{-dx, dy, 0, 0});
      block.setColor("_EffectEdgeParams", Color{a, e, e - a, 1});
    }
  }
  field.applyProperties();
}

void SdfBitmapFont::applyStyle(TextField& field) {
  if (const TextStyle* style = field.style()) field.propertyBlock().setColor("_EffectColor", rgb(style->color));
  updateScale(field, getAbsoluteTargetScale(field));
  field.applyProperties();
}

void SdfBitmapFont::advanceTime(float) {
  for (std::size_t i = 0; i < mObjects.size(); ++i) mObjects[i]->sdfHelper().update(*this);
}

}  // namespace lumen::text
