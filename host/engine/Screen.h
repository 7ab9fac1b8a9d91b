#pragma once

namespace host::engine {

// Size of the drawing surface in pixels and its dots per inch.
class Screen {
 public:
  int width() const { return _width; }
  int height() const { return _height; }
  float dpi() const { return _dpi; }

  // Back-end side.
  void set(int width, int height, float dpi) {
    _width = width;
    _height = height;
    _dpi = dpi;
  }

 private:
  int _width = 0;
  int _height = 0;
  float _dpi = 96;
};

}  // namespace host::engine
