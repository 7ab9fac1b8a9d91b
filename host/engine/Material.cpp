/*
 * Stores a material's shader, numbers, textures and keywords, and serves them by name or by
 * property id. The name-based calls turn the name into an id through ShaderProperty, then search
 * small vectors linearly. Numbers and texture slots are created by the first setter that needs
 * them, while reads never add one and fall back to a default. Setters that alter the material call
 * Scene::markChanged(), so a new one has to do the same.
 */
#include "host/engine/Material.h"

#include <algorithm>

#include "host/engine/Scene.h"
#include "host/engine/ShaderProperty.h"
#include "host/engine/Texture.h"

namespace host::engine {

std::shared_ptr<Material> Material::create(const Shader* shader) { return std::make_shared<Material>(shader); }

Material::Material(const Shader* shader) : _shader(shader) {}

std::shared_ptr<Material> Material::copy() const {
  // The textures themselves are shared with the copy, not duplicated. The destroyed flag is not
  // carried over, so a copy of a destroyed material starts out usable.
  auto m = std::make_shared<Material>(_shader);
  m->_numbers = _numbers;
  m->_textures = _textures;
  m->_keywords = _keywords;
  return m;
}

void Material::setShader(const Shader* shader) {
  _shader = shader;
  Scene::markChanged();
}

// Null when the id has no number. The pointer goes into _numbers, so adding an entry may
// invalidate it.
Material::Number* Material::number(int id) {
  for (Number& n : _numbers) {
    if (n.id == id) return &n;
  }
  return nullptr;
}

const Material::Number* Material::number(int id) const {
  for (const Number& n : _numbers) {
    if (n.id == id) return &n;
  }
  return nullptr;
}

// Adds a slot with no texture and scale (1, 1) when the id is new, so only setters use this
// overload; const readers get the one below, which returns null instead.
Material::TextureSlot& Material::slot(int id) {
  for (TextureSlot& t : _textures) {
    if (t.id == id) return t;
  }
  return _textures.emplace_back(TextureSlot{id, nullptr, {1, 1}});
}

const Material::TextureSlot* Material::slot(int id) const {
  for (const TextureSlot& t : _textures) {
    if (t.id == id) return &t;
  }
  return nullptr;
}

void Material::setInt(std::string_view name, int value) {
  const int id = ShaderProperty::id(name);
  Number* n = number(id);
  if (!n) n = &_numbers.emplace_back(Number{id, true, 0, {}});
  // An id has one entry for integers, floats and colours alike, so the last setter decides its
  // kind. Both forms are filled in: 3 is kept as i = 3 and as the colour (3, 0, 0, 0).
  n->isInt = true;
  n->i = value;
  n->value = Color{static_cast<float>(value), 0, 0, 0};
  Scene::markChanged();
}

void Material::setFloat(std::string_view name, float value) {
  const int id = ShaderProperty::id(name);
  Number* n = number(id);
  if (!n) n = &_numbers.emplace_back(Number{id, false, 0, {}});
  n->isInt = false;
  // Truncated toward zero for getInt(): 2.7 reads as 2 and -2.7 as -2.
  n->i = static_cast<int>(value);
  n->value = Color{value, 0, 0, 0};
  Scene::markChanged();
}

void Material::setColor(std::string_view name, const Color& value) {
  const int id = ShaderProperty::id(name);
  Number* n = number(id);
  if (!n) n = &_numbers.emplace_back(Number{id, false, 0, {}});
  n->isInt = false;
  // The red channel stands for the colour when it is read as a number: r = 0.5 gives 0 from
  // getInt() and 0.5 from getFloat().
  n->i = static_cast<int>(value.r);
  n->value = value;
  Scene::markChanged();
}

int Material::getInt(std::string_view name, int fallback) const { return intById(ShaderProperty::id(name), fallback); }

int Material::intById(int id, int fallback) const {
  const Number* n = number(id);
  return n ? n->i : fallback;
}

float Material::getFloat(std::string_view name, float fallback) const {
  float v = fallback;
  // Leaves v at the fallback when the property is absent.
  findNumber(ShaderProperty::id(name), v);
  return v;
}

bool Material::findNumber(int id, float& out) const {
  const Number* n = number(id);
  if (!n) return false;
  out = n->isInt ? static_cast<float>(n->i) : n->value.r;
  return true;
}

bool Material::findColor(int id, Color& out) const {
  const Number* n = number(id);
  if (!n) return false;
  out = n->value;
  return true;
}

Color Material::getColor(std::string_view name, Color fallback) const {
  const Number* n = number(ShaderProperty::id(name));
  return n ? n->value : fallback;
}

bool Material::hasProperty(std::string_view name) const {
  const int id = ShaderProperty::id(name);
  // A slot counts even with a null texture, so setting just a texture scale makes the property
  // present.
  return number(id) != nullptr || slot(id) != nullptr;
}

void Material::setTexture(std::string_view name, std::shared_ptr<Texture> texture) {
  slot(ShaderProperty::id(name)).texture = std::move(texture);
  Scene::markChanged();
}

Texture* Material::getTexture(std::string_view name) const { return textureById(ShaderProperty::id(name)); }

Texture* Material::textureById(int id) const {
  const TextureSlot* t = slot(id);
  return t ? t->texture.get() : nullptr;
}

void Material::setTextureScale(std::string_view name, Vector2 scale) {
  slot(ShaderProperty::id(name)).scale = scale;
  Scene::markChanged();
}

Vector2 Material::getTextureScale(std::string_view name) const { return textureScaleById(ShaderProperty::id(name)); }

Vector2 Material::textureScaleById(int id) const {
  const TextureSlot* t = slot(id);
  return t ? t->scale : Vector2{1, 1};
}

void Material::setMainTexture(std::shared_ptr<Texture> texture) {
  slot(ShaderProperty::mainTex()).texture = std::move(texture);
  Scene::markChanged();
}

Texture* Material::mainTexture() const { return textureById(ShaderProperty::mainTex()); }

void Material::enableKeyword(std::string_view keyword) {
  // Keeps the list free of duplicates, which lets disableKeyword() erase a single entry, and
  // avoids marking the scene changed for nothing.
  if (isKeywordEnabled(keyword)) return;
  _keywords.emplace_back(keyword);
  Scene::markChanged();
}

void Material::disableKeyword(std::string_view keyword) {
  auto it = std::find(_keywords.begin(), _keywords.end(), keyword);
  if (it == _keywords.end()) return;
  _keywords.erase(it);
  Scene::markChanged();
}

bool Material::isKeywordEnabled(std::string_view keyword) const {
  return std::find(_keywords.begin(), _keywords.end(), keyword) != _keywords.end();
}

}  // namespace host::engine
