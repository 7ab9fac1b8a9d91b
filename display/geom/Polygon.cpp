/*
 * Stores an outline as a flat list of x and y values in mCoords and answers questions about it:
 * containment, area, simplicity, convexity and a split into triangles. The vertex count is half
 * the list size, rounded down, so a lone trailing value is ignored. The orientation test isEar
 * serves both triangulate and isConvex, and with y pointing down it accepts clockwise turns. The
 * factories at the end return the frozen subclasses.
 */
#include "display/geom/Polygon.h"

#include <algorithm>

#include "display/geom/Ellipse.h"
#include "display/geom/Rectangle.h"
#include "foundation/NumberText.h"
#include "foundation/errors/Error.h"

namespace lumen::geom {

namespace {

// The working index list of every triangulation (main thread only).
std::vector<int>& workingIndices() {
  // The list keeps its capacity between calls. Since all callers share it, a triangulation must
  // finish before the next one starts.
  static std::vector<int> list;
  return list;
}

struct P {
  float x, y;
};

// Sign of the cross product at b. The points (0,0), (1,0), (1,1) give 1 and pass; in reverse order
// they give -1 and fail. Three points on a line give 0 and pass.
bool isEar(P a, P b, P c) { return (a.y - b.y) * (c.x - b.x) + (b.x - a.x) * (c.y - b.y) >= 0; }

// Solves for p in barycentric terms, with u the weight of c and w the weight of b. The edges that
// meet at a count as inside, the edge from b to c as outside.
bool isPointInTriangle(P a, P b, P c, P p) {
  const float e0x = c.x - a.x, e0y = c.y - a.y, e1x = b.x - a.x, e1y = b.y - a.y, e2x = p.x - a.x, e2y = p.y - a.y;
  const float d00 = e0x * e0x + e0y * e0y, d01 = e0x * e1x + e0y * e1y, d02 = e0x * e2x + e0y * e2y;
  const float d11 = e1x * e1x + e1y * e1y, d12 = e1x * e2x + e1y * e2y;
  const float inv = 1.0f / (d00 * d11 - d01 * d01);
  const float u = (d11 * d02 - d01 * d12) * inv, w = (d00 * d12 - d01 * d02) * inv;
  return u >= 0 && w >= 0 && u + w < 1;
}

// Finds t, the position of the crossing along c to d, then s along a to b. For (0,0)-(2,2) and
// (0,2)-(2,0) both are 0.5, so they cross. Touching end points count as a crossing; parallel
// segments do not, even when they overlap.
bool intersect(P a, P b, P c, P d) {
  if ((a.x == b.x && a.y == b.y) || (c.x == d.x && c.y == d.y)) return false;
  const float tDen = (d.y - c.y) * (b.x - a.x) - (d.x - c.x) * (b.y - a.y);
  if (tDen == 0) return false;
  const float t = ((b.y - a.y) * (c.x - a.x) - (b.x - a.x) * (c.y - a.y)) / tDen;
  if (t < 0 || t > 1) return false;
  // Measures along y unless a to b is horizontal, where only x gives a divisor other than 0.
  const float s = b.y != a.y ? (c.y - a.y + t * (d.y - c.y)) / (b.y - a.y) : (c.x - a.x + t * (d.x - c.x)) / (b.x - a.x);
  return s >= 0 && s <= 1;
}

}  // namespace

Polygon::Polygon(std::vector<float> vertices) : mCoords(std::move(vertices)) {}

Polygon::~Polygon() = default;

void Polygon::reverse() {
  const int n = numVertices();
  for (int i = 0, j = n - 1; i < j; ++i, --j) {
    std::swap(mCoords[static_cast<std::size_t>(2 * i)], mCoords[static_cast<std::size_t>(2 * j)]);
    std::swap(mCoords[static_cast<std::size_t>(2 * i + 1)], mCoords[static_cast<std::size_t>(2 * j + 1)]);
  }
}

void Polygon::addVertices(const std::vector<float>& coordinates) {
  mCoords.insert(mCoords.end(), coordinates.begin(), coordinates.end());
}

void Polygon::addVertices(const std::vector<foundation::geom::Point>& points) {
  for (const auto& p : points) {
    mCoords.push_back(p.x);
    mCoords.push_back(p.y);
  }
}

void Polygon::setVertex(int index, float x, float y) {
  const int n = numVertices();
  if (index < 0 || index > n) throw foundation::errors::Error("Invalid index: " + std::to_string(index), "Polygon");
  // One past the last vertex appends it.
  if (index == n) {
    // Drops a lone trailing value first, or the new x would become the y of a broken pair: five
    // values hold two vertices and shrink to four before the append.
    mCoords.resize(static_cast<std::size_t>(2 * n));
    mCoords.push_back(x);
    mCoords.push_back(y);
    return;
  }
  mCoords[static_cast<std::size_t>(2 * index)] = x;
  mCoords[static_cast<std::size_t>(2 * index + 1)] = y;
}

foundation::geom::Point Polygon::getVertex(int index) const {
  if (index < 0 || index >= numVertices())
    throw foundation::errors::Error("Invalid index: " + std::to_string(index), "Polygon");
  return foundation::geom::Point(mCoords[static_cast<std::size_t>(2 * index)],
                                 mCoords[static_cast<std::size_t>(2 * index + 1)]);
}

bool Polygon::contains(float x, float y) const {
  const int n = numVertices();
  bool inside = false;
  // Follows a ray from the point to the left and flips the result at each edge it crosses; j
  // trails i by one, so the closing edge comes first.
  for (int i = 0, j = n - 1; i < n; j = i++) {
    const float xi = mCoords[static_cast<std::size_t>(2 * i)], yi = mCoords[static_cast<std::size_t>(2 * i + 1)];
    const float xj = mCoords[static_cast<std::size_t>(2 * j)], yj = mCoords[static_cast<std::size_t>(2 * j + 1)];
    // The half-open y test counts a vertex level with the point for one side only, so two edges
    // passing through it give one crossing. It also rejects horizontal edges, which keeps the
    // division below from having a zero divisor.
    if (((yi < y && yj >= y) || (yj < y && yi >= y)) && (xi <= x || xj <= x)) {
      if (xi + (y - yi) / (yj - yi) * (xj - xi) < x) inside = !inside;
    }
  }
  return inside;
}

// Cuts off one ear at a time until three vertices remain, and appends index triples to result
// without clearing it. A square yields 0 1 2, then 0 2 3 from what is left. Fewer than three
// vertices add nothing.
std::vector<int>& Polygon::triangulate(std::vector<int>& result) const {
  const int n = numVertices();
  if (n < 3) return result;
  auto point = [this](int i) {
    return P{mCoords[static_cast<std::size_t>(2 * i)], mCoords[static_cast<std::size_t>(2 * i + 1)]};
  };
  std::vector<int>& work = workingIndices();
  work.clear();
  for (int i = 0; i < n; ++i) work.push_back(i);
  int r = n, p = 0;
  while (r > 3) {
    const int i0 = work[static_cast<std::size_t>(p % r)], i1 = work[static_cast<std::size_t>((p + 1) % r)],
              i2 = work[static_cast<std::size_t>((p + 2) % r)];
    const P a = point(i0), b = point(i1), c = point(i2);
    bool ear = isEar(a, b, c);
    // Tests only the remaining vertices other than the three corners.
    for (int k = 3; ear && k < r; ++k)
      if (isPointInTriangle(a, b, c, point(work[static_cast<std::size_t>((p + k) % r)]))) ear = false;
    if (ear) {
      result.insert(result.end(), {i0, i1, i2});
      work.erase(work.begin() + (p + 1) % r);
      --r;
      // Removing a vertex changes the corners next to it, so candidates rejected before may now be
      // ears and the search starts over.
      p = 0;
    } else if (++p == r) {
      break;  // no ear left: not simple or counter-clockwise
    }
  }
  result.insert(result.end(), {work[0], work[1], work[2]});
  return result;
}

bool Polygon::isSimple() const {
  const int n = numVertices();
  if (n <= 3) return true;
  auto point = [this, n](int i) {
    i %= n;
    return P{mCoords[static_cast<std::size_t>(2 * i)], mCoords[static_cast<std::size_t>(2 * i + 1)]};
  };
  // Compares each edge with those that share no end point with it, since intersect would report
  // the shared point of neighbours. With four vertices, edge 0 is checked against edge 2 alone.
  // The cost grows with the square of the vertex count.
  for (int k = 0; k < n; ++k)
    for (int m = k + 2; m <= k + n - 2; ++m)
      if (intersect(point(k), point(k + 1), point(m), point(m + 1))) return false;
  return true;
}

bool Polygon::isConvex() const {
  const int n = numVertices();
  if (n < 3) return true;
  auto point = [this, n](int i) {
    i %= n;
    return P{mCoords[static_cast<std::size_t>(2 * i)], mCoords[static_cast<std::size_t>(2 * i + 1)]};
  };
  for (int k = 0; k < n; ++k)
    if (!isEar(point(k), point(k + 1), point(k + 2))) return false;
  return true;
}

// Shoelace sum, signed: positive for clockwise on screen, negative for the reverse. The corners
// (0,0), (4,0), (4,3), (0,3) sum to 24 and give 12.
float Polygon::area() const {
  const int n = numVertices();
  if (n < 3) return 0;
  float sum = 0;
  for (int k = 0; k < n; ++k) {
    const int m = (k + 1) % n;
    sum += mCoords[static_cast<std::size_t>(2 * k)] * mCoords[static_cast<std::size_t>(2 * m + 1)] -
           mCoords[static_cast<std::size_t>(2 * k + 1)] * mCoords[static_cast<std::size_t>(2 * m)];
  }
  return sum / 2;
}

// The result is a plain Polygon even when called on a frozen subclass, which is what makes the
// copy mutable.
std::shared_ptr<Polygon> Polygon::clone() const {
  return std::make_shared<Polygon>(std::vector<float>(mCoords.begin(), mCoords.begin() + 2 * numVertices()));
}

// Appends to target and negates y, so (2, 5) becomes (2, -5, 0).
void Polygon::copyToVertexArry(std::vector<host::engine::Vector3>& target) const {
  for (int i = 0, n = numVertices(); i < n; ++i)
    target.push_back(host::engine::Vector3{mCoords[static_cast<std::size_t>(2 * i)],
                                           -mCoords[static_cast<std::size_t>(2 * i + 1)], 0});
}

std::string Polygon::toString() const {
  std::string s = "[Polygon \n";
  const int n = numVertices();
  for (int i = 0; i < n; ++i) {
    s += "  [Vertex " + std::to_string(i) + ": x=" + foundation::floatToString(mCoords[static_cast<std::size_t>(2 * i)]) +
         ", y=" + foundation::floatToString(mCoords[static_cast<std::size_t>(2 * i + 1)]) + "]";
    s += i == n - 1 ? "\n" : ",\n";
  }
  return s + "]";
}

// No side count is passed, so Ellipse derives it from the radius: 50 gives 78 sides.
std::shared_ptr<Ellipse> Polygon::createCircle(float x, float y, float radius) {
  return std::make_shared<Ellipse>(x, y, radius, radius);
}

std::shared_ptr<Ellipse> Polygon::createEllipse(float x, float y, float radiusX, float radiusY) {
  return std::make_shared<Ellipse>(x, y, radiusX, radiusY);
}

std::shared_ptr<Rectangle> Polygon::createRectangle(float x, float y, float width, float height) {
  return std::make_shared<Rectangle>(x, y, width, height);
}

}  // namespace lumen::geom
