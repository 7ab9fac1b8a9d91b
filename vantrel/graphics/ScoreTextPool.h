#pragma once
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "display/text/TextStyle.h"

namespace vantrel::ui {
class BitmapFontsManager;
}
namespace vantrel::ui::constructor::elements {
class UITextField;
}

namespace vantrel::graphics {

// Ready-made score texts ("60", "1000" …) by text and font size, so that no
// text field is built in the frame where points are won. Static members
// only; main thread only.
class ScoreTextPool {
 public:
  using Field = ui::constructor::elements::UITextField;
  using FieldPtr = std::shared_ptr<Field>;
  // Text → count, in the table's order.
  using Config = std::vector<std::pair<std::string, int>>;

  static constexpr float WARM_UP_SIZE = 24;

  ScoreTextPool() = delete;

  // Takes the font registry, then makes count fields of every text at size 24.
  static void warmUp(const Config& config);
  // The field put in last for (text, size), else a new one.
  static FieldPtr get(const std::string& text, float size);
  // Cleaned and idle again under (text, size).
  static void put(const std::string& text, float size, FieldPtr field);
  static void reset();
  // 250 × 50, the registry's score font, colour #21A1DF, centred, no kerning,
  // the white glow. Before warmUp there is no registry: throws
  // foundation::errors::IllegalOperationError.
  static FieldPtr create(const std::string& text, float size);
  static std::vector<FieldPtr>& getSubPool(const std::string& text, float size);
  static void clean(Field& field);
  static lumen::text::TextStyle createStyle();
  static std::size_t idleCount();
  // Fields made since the start (a measure of what the pool saves).
  static std::size_t createdCount() { return _created; }
  // warmUp has run: fields can be made.
  static bool ready() { return _warmedUp; }

 private:
  static std::map<std::string, std::vector<FieldPtr>> _pool;
  // The registry is asked for at each make: the title may replace it.
  static bool _warmedUp;
  static lumen::text::TextStyle _style;
  static std::size_t _created;
};

}  // namespace vantrel::graphics
