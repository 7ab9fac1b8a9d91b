#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "display/display/BaseLayer.h"
#include "foundation/Callback.h"
#include "foundation/geom/Point.h"
#include "foundation/geom/Rectangle.h"
#include "inject/reflection/InjectDeclare.h"
#include "vantrel/graphics/layers/ComplementData.h"
#include "vantrel/graphics/layers/DisplayBackEnd.h"

namespace foundation::events {
class IEventDispatcher;
}
namespace vantrel::game {
class Explosion;
class FieldTable;
}  // namespace vantrel::game
namespace vantrel::game::camera {
class CameraController;
}
namespace vantrel::ui::constructor::elements {
class UITextField;
}

namespace vantrel::graphics::layers {

class CellsLayer;

// Floating texts over the board: the points of every explosion rise from
// its stone, single scores (bonus phase, posters), and praise banners in the
// middle of the board (combo praise, well played, whose turn it is). The
// texts come from the score text pool and go back to it when they fade out.
class ScoreLayer : private DisplayBackEnd, public lumen::display::BaseLayer {
 public:
  using Field = ui::constructor::elements::UITextField;
  using FieldPtr = std::shared_ptr<Field>;
  using Complements = std::vector<const ComplementData*>;

  static constexpr float SCORE_SIZE = 24;
  static constexpr float COMPLEMENT_SIZE = 26;
  static constexpr float FLOATING_TIME = 0.9f;
  static constexpr float COMPLEMENT_TIME = 1.5f;
  static constexpr float WELL_PLAYED_TIME = 1.5f;

  ScoreLayer();
  ~ScoreLayer() override;

  void dispose() override;
  virtual void showScores(const std::shared_ptr<game::Explosion>& explosion);
  virtual void addTextField(const std::string& text, const foundation::geom::Point& from,
                            const foundation::geom::Point& to, float size, float time);
  virtual void cleanUp(FieldPtr field);
  virtual void showTurn(const ComplementData& data, float time);
  virtual void showComplement(std::int32_t score);
  virtual const ComplementData* getComplement(std::int32_t score);
  // The combo banners in ascending order of their threshold: a game's own
  // (none here).
  virtual const Complements& getComplements();
  virtual bool showWellPlayedComplement();
  virtual foundation::geom::Point getPoint();
  virtual void showComplementInternal(const ComplementData& data, const foundation::geom::Point& start,
                                      const foundation::geom::Point& end, float time);
  // A point of the cells layer.
  virtual void showScore(const foundation::geom::Point& point, std::int32_t score);
  virtual void clear();
  virtual void fieldRect(const foundation::geom::Rectangle& value) { _fieldRect = value; }

  INJECT_DECLARE();

 protected:
  // Through the application's sound manager; a test records it.
  virtual void playSound(const std::string& id);
  static bool isEditor();

  CellsLayer* _grid = nullptr;
  game::FieldTable* _fieldTable = nullptr;
  game::camera::CameraController* _cameraController = nullptr;
  foundation::events::IEventDispatcher* _ed = nullptr;
  foundation::geom::Rectangle _fieldRect;
  foundation::Callback<void(FieldPtr)> _cleanUpAction;
};

}  // namespace vantrel::graphics::layers
