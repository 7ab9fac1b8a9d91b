#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "host/engine/Color.h"
#include "host/engine/Vector2.h"

namespace host::engine {

class Shader;
class Texture;

// A shader with its property values (integers, floats, colours, textures with
// their scale, keywords). Renderers share materials; consecutive renderers
// with the same material (and equal property blocks) draw in one call.
class Material {
 public:
  static std::shared_ptr<Material> create(const Shader* shader);
  // A new material with this one's shader, values and keywords.
  std::shared_ptr<Material> copy() const;

  explicit Material(const Shader* shader);

  const Shader* shader() const { return _shader; }
  void setShader(const Shader* shader);

  void setInt(std::string_view name, int value);
  void setFloat(std::string_view name, float value);
  void setColor(std::string_view name, const Color& value);
  // Integers and floats read each other (floats truncated); `fallback` when absent.
  int getInt(std::string_view name, int fallback = 0) const;
  float getFloat(std::string_view name, float fallback = 0) const;
  Color getColor(std::string_view name, Color fallback = {1, 1, 1, 1}) const;
  bool hasProperty(std::string_view name) const;

  void setTexture(std::string_view name, std::shared_ptr<Texture> texture);
  Texture* getTexture(std::string_view name) const;
  void setTextureScale(std::string_view name, Vector2 scale);
  Vector2 getTextureScale(std::string_view name) const;  // (1, 1) by default
  // "_MainTex".
  void setMainTexture(std::shared_ptr<Texture> texture);
  Texture* mainTexture() const;

  void enableKeyword(std::string_view keyword);
  void disableKeyword(std::string_view keyword);
  bool isKeywordEnabled(std::string_view keyword) const;
  const std::vector<std::string>& keywords() const { return _keywords; }

  // The same reads by property id, for the back-ends' draw paths.
  bool findNumber(int id, float& out) const;
  bool findColor(int id, Color& out) const;
  int intById(int id, int fallback) const;
  Texture* textureById(int id) const;
  Vector2 textureScaleById(int id) const;

  // Destroyed by its owner: renderers that still hold it draw nothing.
  void destroy() { _destroyed = true; }
  bool destroyed() const { return _destroyed; }

 private:
  struct Number {
    int id;
    bool isInt;
    int i;        // the integer (a float truncated)
    Color value;  // colours; numbers in r
  };
  struct TextureSlot {
    int id;
    std::shared_ptr<Texture> texture;
    Vector2 scale{1, 1};
  };
  Number* number(int id);
  const Number* number(int id) const;
  TextureSlot& slot(int id);
  const TextureSlot* slot(int id) const;

  const Shader* _shader;
  std::vector<Number> _numbers;
  std::vector<TextureSlot> _textures;
  std::vector<std::string> _keywords;
  bool _destroyed = false;
};

}  // namespace host::engine
