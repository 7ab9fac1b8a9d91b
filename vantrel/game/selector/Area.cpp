/*
 * Builds, intersects, copies and serialises rectangles of board cells. The factories turn a centre
 * and a radius into half-open bounds. The text and map forms carry only the outer bounds, so a
 * hole survives clone but not a trip through toObj and fromObj.
 */
#include "vantrel/game/selector/Area.h"

#include "foundation/geom/Rectangle.h"

namespace vantrel::game::selector {

Area::~Area() = default;

AreaPtr Area::horizontal(std::int32_t posY, std::int32_t radius, std::int32_t posX, std::int32_t width) {
  // The + 1 pairs with the exclusive upper bound: posY 5 and radius 2 give rows 4 to 6, radius 1
  // gives row 5 alone, and radius 0 an empty range.
  return std::make_shared<Area>(posX, posY - radius + 1, width, posY + radius);
}

AreaPtr Area::vertical(std::int32_t posX, std::int32_t radius, std::int32_t posY, std::int32_t height) {
  return std::make_shared<Area>(posX - radius + 1, posY, posX + radius, height);
}

AreaPtr Area::radial(std::int32_t posX, std::int32_t posY, std::int32_t radius, std::int32_t inRadius) {
  auto area = std::make_shared<Area>(posX - radius + 1, posY - radius + 1, posX + radius, posY + radius);
  // With radius 3 and inRadius 2 about (5, 5), the outer square covers 3 to 7 and the hole 4 to 6,
  // which leaves a ring one cell wide. For inRadius 0 the lower bound lies above the upper one, so
  // the hole holds no cell.
  area->setInTo(posX - inRadius + 1, posY - inRadius + 1, posX + inRadius, posY + inRadius);
  return area;
}

AreaPtr Area::intercect(const Area& areaFrom, const Area& areaToSubstruct) {
  using foundation::geom::Rectangle;
  // Rectangle takes a position and a size, so the bounds go in as width and height and come back
  // through right() and bottom().
  const Rectangle a(static_cast<float>(areaFrom._posX), static_cast<float>(areaFrom._posY),
                    static_cast<float>(areaFrom.width()), static_cast<float>(areaFrom.height()));
  const Rectangle b(static_cast<float>(areaToSubstruct._posX), static_cast<float>(areaToSubstruct._posY),
                    static_cast<float>(areaToSubstruct.width()), static_cast<float>(areaToSubstruct.height()));
  const Rectangle r = a.intersection(b);
  return std::make_shared<Area>(static_cast<std::int32_t>(r.x), static_cast<std::int32_t>(r.y),
                                static_cast<std::int32_t>(r.right()), static_cast<std::int32_t>(r.bottom()));
}

std::string Area::ToXML(const Area& area) {
  return "<area x=\"" + std::to_string(area._posX) + "\" y=\"" + std::to_string(area._posY) + "\" boundsX=\"" +
         std::to_string(area._boundsX) + "\" boundsY=\"" + std::to_string(area._boundsY) + "\" />";
}

AreaPtr Area::fromXML(const foundation::Value& element) { return fromObj(element); }

AreaPtr Area::fromObj(const foundation::Value& map) {
  return std::make_shared<Area>(map["x"].toInt(), map["y"].toInt(), map["boundsX"].toInt(), map["boundsY"].toInt());
}

void Area::setTo(std::int32_t posX, std::int32_t posY, std::int32_t boundsX, std::int32_t boundsY) {
  _posX = posX;
  _posY = posY;
  _boundsX = boundsX;
  _boundsY = boundsY;
}

void Area::setInTo(std::int32_t inX, std::int32_t inY, std::int32_t inBoundsX, std::int32_t inBoundsY) {
  _inX = inX;
  _inY = inY;
  _inBoundsX = inBoundsX;
  _inBoundsY = inBoundsY;
}

// The copy constructor carries the hole along. The result is a plain Area, so a subclass has to
// override this to keep its own type.
AreaPtr Area::clone() const { return std::make_shared<Area>(*this); }

std::string Area::toString() const {
  return "Area: [" + std::to_string(_posX) + ":" + std::to_string(_posY) + "] to [" + std::to_string(_boundsX) + ":" +
         std::to_string(_boundsY) + "]";
}

std::string Area::toXML() const { return ToXML(*this); }

foundation::Value Area::toObj() const {
  return foundation::Value::map({{"x", _posX}, {"y", _posY}, {"boundsX", _boundsX}, {"boundsY", _boundsY}});
}

}  // namespace vantrel::game::selector
