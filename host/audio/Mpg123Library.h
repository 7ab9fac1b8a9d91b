#pragma once
#include <cstddef>
#include <string>
#include <string_view>

namespace host::audio {

// libmpg123, opened on the first MPEG file rather than by the program
// loader: most runs never decode one. Only the calls the decoder needs.
class Mpg123Library {
 public:
  static const Mpg123Library& get();
  bool ok() const { return _ok; }
  const std::string& error() const { return _error; }

  enum class Step { Data, Format, End, Error };

  // One stream fed from memory, quiet and in signed 16-bit output.
  class Decoder {
   public:
    explicit Decoder(const Mpg123Library& lib) : _lib(lib) {}
    ~Decoder();
    Decoder(const Decoder&) = delete;
    Decoder& operator=(const Decoder&) = delete;
    bool open();
    bool feed(std::string_view bytes);
    Step read(unsigned char* out, std::size_t size, std::size_t* done);
    void format(long* rate, int* channels) const;
    std::string errorText() const;

   private:
    const Mpg123Library& _lib;
    void* _handle = nullptr;
  };

 private:
  Mpg123Library();
  friend class Decoder;
  bool _ok = false;
  std::string _error;
  void* _library = nullptr;
  void* _fn[12] = {};
};

}  // namespace host::audio
