#pragma once
#include <string>
#include <string_view>

namespace lumen::text {

class TextField;

// What a text field asks of its font.
class IBitmapFont {
 public:
  virtual ~IBitmapFont() = default;
  virtual const std::string& name() const = 0;
  // Releases materials and textures.
  virtual void dispose() = 0;
  // True when the font can draw every character of the UTF-8 text.
  virtual bool hasChars(std::string_view text) = 0;
  // Sets the renderer's shared material for the field's draw mode, blend
  // mode, mask id and style.
  virtual void updateMaterialForTextfield(TextField& field) = 0;
  virtual void addManagedTextfield(TextField* field) = 0;
  virtual void removeManagedTextfield(TextField* field) = 0;
  // Lays the text out and writes the field's mesh, real font size and style
  // properties.
  virtual void fillTextField(TextField& field, float width, float height, float xAlign, float yAlign,
                             std::string_view text, float fontSize, std::string_view hAlign, std::string_view vAlign,
                             bool autoScale, bool kerning, float leading, float lineHeight) = 0;
};

}  // namespace lumen::text
