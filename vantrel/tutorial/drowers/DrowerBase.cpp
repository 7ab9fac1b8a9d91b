#include "vantrel/tutorial/drowers/DrowerBase.h"

#include "display/display/Quad.h"
#include "foundation/errors/Error.h"
#include "inject/reflection/ClassBuilder.h"
#include "vantrel/domain/M3Repository.h"
#include "vantrel/tutorial/TutorialViewBlocker.h"

namespace vantrel::tutorial::drowers {

// Registered so that the view can inject into the drawer it made; the
// drawers ask for nothing themselves.
INJECT_EXTERNAL_CLASS(DrowerBase, "com.tramlo.vantrel.tutorial.drowers.DrowerBase", nullptr, "{}");

DrowerBase::DrowerBase() : _repository(domain::M3Repository::getInstance()) {}

DrowerBase::~DrowerBase() = default;

void DrowerBase::render() { throw foundation::errors::Error("render is Abstract method"); }

void DrowerBase::addTaget(float x, float y, float sizeX, float sizeY) {
  if (_viewBlocker) _viewBlocker->addTargetedRect(foundation::geom::Rectangle(x, y, sizeX, sizeY));
}

void DrowerBase::addImage(float x, float y, float sizeX, float sizeY) {
  // An empty band (a hole at the screen's edge) would only add a folded quad.
  if (!_viewBlocker || !_quad || sizeX <= 0 || sizeY <= 0) return;
  _quad->x(x);
  _quad->y(y);
  _quad->setSizeQuad(sizeX, sizeY);
  _viewBlocker->addQuad(*_quad);
}

std::shared_ptr<lumen::display::Quad> DrowerBase::quadFatory(int w, int h) {
  auto quad = std::make_shared<lumen::display::Quad>(static_cast<float>(w), static_cast<float>(h), 0x000000);
  quad->alpha(0.5f);
  return quad;
}

float DrowerBase::stageWidth() const { return _repository ? static_cast<float>(_repository->stageWidth()) : 0.f; }
float DrowerBase::stageHeight() const { return _repository ? static_cast<float>(_repository->stageHeight()) : 0.f; }

}  // namespace vantrel::tutorial::drowers
