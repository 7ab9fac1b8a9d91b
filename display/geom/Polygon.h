#pragma once
#include <memory>
#include <string>
#include <vector>

#include "foundation/Object.h"
#include "foundation/geom/Point.h"
#include "host/engine/Vector3.h"

namespace lumen::geom {

class Ellipse;
class Rectangle;

// A polygon of display coordinates (y down), expected clockwise on screen.
// It triangulates itself by ear clipping and tests points by the even-odd rule.
class Polygon : public foundation::Object {
 public:
  Polygon() = default;
  explicit Polygon(std::vector<float> vertices);
  ~Polygon() override;

  // --- virtual operations, in slot order ---
  virtual void reverse();
  virtual void addVertices(const std::vector<float>& coordinates);
  virtual void addVertices(const std::vector<foundation::geom::Point>& points);
  // An index of numVertices appends; below 0 or above throws "Invalid index: " (id "Polygon").
  virtual void setVertex(int index, float x, float y);
  virtual bool contains(float x, float y) const;
  virtual std::vector<int>& triangulate(std::vector<int>& result) const;
  virtual bool isSimple() const;
  virtual bool isConvex() const;
  virtual float area() const;
  virtual int numVertices() const { return static_cast<int>(mCoords.size() / 2); }
  virtual void numVertices(int) {}

  // --- the rest ---
  foundation::geom::Point getVertex(int index) const;
  bool containsPoint(const foundation::geom::Point& p) const { return contains(p.x, p.y); }
  std::shared_ptr<Polygon> clone() const;
  void copyToVertexArry(std::vector<host::engine::Vector3>& target) const;
  std::string toString() const;
  const std::vector<float>& coordinates() const { return mCoords; }

  static std::shared_ptr<Ellipse> createCircle(float x, float y, float radius);
  static std::shared_ptr<Ellipse> createEllipse(float x, float y, float radiusX, float radiusY);
  static std::shared_ptr<Rectangle> createRectangle(float x, float y, float width, float height);

 protected:
  std::vector<float> mCoords;
};

}  // namespace lumen::geom
