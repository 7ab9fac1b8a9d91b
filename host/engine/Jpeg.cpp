#include "host/engine/Jpeg.h"

// jpeglib.h needs FILE and size_t declared first.
#include <cstddef>
#include <cstdio>
#include <cstdlib>
// clang-format off
#include <jpeglib.h>
#include <jerror.h>
// clang-format on

#include <csetjmp>

namespace host::engine {

namespace {

// libjpeg reports a fatal error by calling error_exit, which must not
// return; its default ends the process. Ours jumps back to the caller.
struct Errors {
  jpeg_error_mgr base;
  std::jmp_buf jump;
  bool truncated = false;
  bool rowsDone = false;
};

[[noreturn]] void fail(j_common_ptr info) { std::longjmp(reinterpret_cast<Errors*>(info->err)->jump, 1); }

// Warnings are corrupt-data notes; the one that matters is the end of the
// data before the image is complete. The decoder reads a few bytes ahead in
// the last rows of blocks (one more for smooth upsampling), so a
// sequential file that lacks only its end marker meets the end there and
// is whole.
void note(j_common_ptr info, int level) {
  auto* errors = reinterpret_cast<Errors*>(info->err);
  if (level >= 0 || info->err->msg_code != JWRN_JPEG_EOF || errors->rowsDone) return;
  const auto* d = reinterpret_cast<j_decompress_ptr>(info);
  const bool lastRow = !d->progressive_mode && d->output_height > 0 &&
                       d->output_scanline + static_cast<JDIMENSION>(2 * d->max_v_samp_factor * DCTSIZE) >= d->output_height;
  if (!lastRow) errors->truncated = true;
}

void quiet(j_common_ptr) {}

void watchScans(j_common_ptr info) {
  if (info->is_decompressor && reinterpret_cast<j_decompress_ptr>(info)->input_scan_number > Jpeg::MAX_SCANS)
    fail(info);
}

void setUp(Errors& errors) {
  jpeg_std_error(&errors.base);
  errors.base.error_exit = fail;
  errors.base.emit_message = note;
  errors.base.output_message = quiet;
}

// Nothing with a destructor lives in these frames: a longjmp out of libjpeg
// lands here and only C state is left to free.
bool decodeInto(std::span<const std::uint8_t> bytes, Png::Image& out) {
  // Zeroed, so that freeing it is safe even when creating it failed.
  jpeg_decompress_struct info{};
  Errors errors;
  setUp(errors);
  info.err = &errors.base;
  jpeg_progress_mgr progress{};
  progress.progress_monitor = watchScans;
  if (setjmp(errors.jump)) {
    jpeg_destroy_decompress(&info);
    return false;
  }
  jpeg_create_decompress(&info);
  info.progress = &progress;
  jpeg_mem_src(&info, bytes.data(), static_cast<unsigned long>(bytes.size()));
  if (jpeg_read_header(&info, TRUE) != JPEG_HEADER_OK) fail(reinterpret_cast<j_common_ptr>(&info));
  // A header may claim any size: refuse what no texture of ours needs before
  // allocating for it.
  if (info.image_width == 0 || info.image_height == 0 || info.image_width > Jpeg::MAX_SIDE ||
      info.image_height > Jpeg::MAX_SIDE ||
      static_cast<std::uint64_t>(info.image_width) * info.image_height > Jpeg::MAX_PIXELS)
    fail(reinterpret_cast<j_common_ptr>(&info));
  info.out_color_space = JCS_EXT_RGBA;
  jpeg_start_decompress(&info);
  if (info.output_components != 4) fail(reinterpret_cast<j_common_ptr>(&info));
  out.width = static_cast<int>(info.output_width);
  out.height = static_cast<int>(info.output_height);
  const std::size_t stride = static_cast<std::size_t>(info.output_width) * 4;
  out.rgba.resize(stride * info.output_height);
  while (info.output_scanline < info.output_height) {
    JSAMPROW row = out.rgba.data() + stride * info.output_scanline;
    if (jpeg_read_scanlines(&info, &row, 1) != 1) fail(reinterpret_cast<j_common_ptr>(&info));
  }
  errors.rowsDone = true;
  jpeg_finish_decompress(&info);
  jpeg_destroy_decompress(&info);
  return !errors.truncated;
}

bool encodeInto(const Png::Image& image, int quality, unsigned char** buffer, unsigned long* size) {
  jpeg_compress_struct info{};
  Errors errors;
  setUp(errors);
  info.err = &errors.base;
  if (setjmp(errors.jump)) {
    jpeg_destroy_compress(&info);
    return false;
  }
  jpeg_create_compress(&info);
  jpeg_mem_dest(&info, buffer, size);
  info.image_width = static_cast<JDIMENSION>(image.width);
  info.image_height = static_cast<JDIMENSION>(image.height);
  info.input_components = 4;
  info.in_color_space = JCS_EXT_RGBA;
  jpeg_set_defaults(&info);
  jpeg_set_quality(&info, quality, TRUE);
  jpeg_start_compress(&info, TRUE);
  const std::size_t stride = static_cast<std::size_t>(image.width) * 4;
  while (info.next_scanline < info.image_height) {
    JSAMPROW row = const_cast<JSAMPROW>(image.rgba.data() + stride * info.next_scanline);
    jpeg_write_scanlines(&info, &row, 1);
  }
  jpeg_finish_compress(&info);
  jpeg_destroy_compress(&info);
  return true;
}

}  // namespace

std::optional<Jpeg::Image> Jpeg::decode(std::span<const std::uint8_t> bytes) {
  if (bytes.size() < 3 || bytes[0] != 0xFF || bytes[1] != 0xD8) return std::nullopt;
  Image out;
  if (!decodeInto(bytes, out)) return std::nullopt;
  return out;
}

std::vector<std::uint8_t> Jpeg::encode(const Image& image, int quality) {
  if (image.width <= 0 || image.height <= 0 ||
      image.rgba.size() != static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height) * 4)
    return {};
  unsigned char* buffer = nullptr;
  unsigned long size = 0;
  const bool ok = encodeInto(image, quality, &buffer, &size);
  std::vector<std::uint8_t> out;
  if (ok && buffer) out.assign(buffer, buffer + size);
  // libjpeg allocated the buffer with malloc.
  std::free(buffer);
  return out;
}

}  // namespace host::engine
