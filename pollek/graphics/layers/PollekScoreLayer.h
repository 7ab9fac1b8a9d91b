#pragma once
#include <map>
#include <memory>
#include <string>

#include "vantrel/graphics/layers/ScoreLayer.h"

namespace pollek::graphics::layers {

class PollekComplement;

// The title's praise: four combo banners from 2500, 5000, 7500 and 10000
// points, drawn as skeletal banners, each built once per level.
class PollekScoreLayer : public vantrel::graphics::layers::ScoreLayer {
 public:
  static constexpr std::uint32_t COMBO_COLOR = 0xCC66FF;

  PollekScoreLayer();
  ~PollekScoreLayer() override;

  void dispose() override;
  const Complements& getComplements() override;
  void showComplementInternal(const vantrel::graphics::layers::ComplementData& data,
                              const foundation::geom::Point& start, const foundation::geom::Point& end,
                              float time) override;

  const std::map<std::string, std::shared_ptr<PollekComplement>>& complementCache() const { return _complementCache; }

 protected:
  // A new banner for the data; the cache calls it once per id.
  virtual std::shared_ptr<PollekComplement> createComplement(const vantrel::graphics::layers::ComplementData& data);

 private:
  std::map<std::string, std::shared_ptr<PollekComplement>> _complementCache;
};

}  // namespace pollek::graphics::layers
