// The font, shaping, PNG and JPEG entry points the engine layer calls, loaded on
// first use rather than by the program loader. Headless play draws no text
// and reads no picture; loading FreeType, HarfBuzz (with GLib), FriBidi and
// libpng with their own dependencies cost it several milliseconds a run.
// libjpeg follows the same rule.
//
// Each function here has the library's own name and prototype (from its
// headers) and forwards to the library's own, so whoever binds to one of
// these names reaches the real function; the first call of any function of
// a library opens that library. When a library cannot be opened, its functions report a
// failure (an error code, no image, nothing shaped) and one line says why.
#include <dlfcn.h>
#include <fribidi.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_SYNTHESIS_H
#include <hb.h>
#include <png.h>

#include <cstdio>
#include <cstring>
// jpeglib.h needs FILE and size_t declared first.
#include <jpeglib.h>
#include <mutex>

namespace {

struct Library {
  explicit Library(const char* file) : name(file) {}
  const char* name;
  void* handle = nullptr;
  std::once_flag once;
};

Library freetype{"libfreetype.so.6"};
Library harfbuzz{"libharfbuzz.so.0"};
Library fribidi{"libfribidi.so.0"};
Library png{"libpng16.so.16"};
Library jpeg{"libjpeg.so.62"};

void* symbolOf(Library& library, const char* name) {
  std::call_once(library.once, [&library] {
    library.handle = dlopen(library.name, RTLD_NOW | RTLD_LOCAL);
    if (!library.handle) {
      const char* reason = dlerror();
      std::fprintf(stderr, "[ERROR] cannot load %s: %s\n", library.name, reason ? reason : "unknown error");
    }
  });
  return library.handle ? dlsym(library.handle, name) : nullptr;
}

}  // namespace

#define M3_LAZY(library, ret, name, fallback, params, args)                                     \
  extern "C" ret name params {                                                                   \
    static const auto fn = reinterpret_cast<decltype(&::name)>(symbolOf(library, #name));      \
    if (!fn) return fallback;                                                                  \
    return fn args;                                                                            \
  }

// FT_Err_Cannot_Open_Resource: what FreeType says when it has nothing to open.
M3_LAZY(freetype, FT_Error, FT_Init_FreeType, 1, (FT_Library * alibrary), (alibrary))
M3_LAZY(freetype, FT_Error, FT_Done_FreeType, 1, (FT_Library library), (library))
M3_LAZY(freetype, FT_Error, FT_New_Face, 1,
        (FT_Library library, const char* filepathname, FT_Long face_index, FT_Face* aface),
        (library, filepathname, face_index, aface))
M3_LAZY(freetype, FT_Error, FT_Done_Face, 1, (FT_Face face), (face))
M3_LAZY(freetype, FT_Error, FT_Set_Pixel_Sizes, 1, (FT_Face face, FT_UInt pixel_width, FT_UInt pixel_height),
        (face, pixel_width, pixel_height))
M3_LAZY(freetype, FT_UInt, FT_Get_Char_Index, 0, (FT_Face face, FT_ULong charcode), (face, charcode))
M3_LAZY(freetype, FT_Error, FT_Load_Glyph, 1, (FT_Face face, FT_UInt glyph_index, FT_Int32 load_flags),
        (face, glyph_index, load_flags))
M3_LAZY(freetype, FT_Error, FT_Render_Glyph, 1, (FT_GlyphSlot slot, FT_Render_Mode render_mode), (slot, render_mode))
M3_LAZY(freetype, void, FT_GlyphSlot_Embolden, void(), (FT_GlyphSlot slot), (slot))
M3_LAZY(freetype, void, FT_GlyphSlot_Oblique, void(), (FT_GlyphSlot slot), (slot))

M3_LAZY(harfbuzz, hb_unicode_funcs_t*, hb_unicode_funcs_get_default, nullptr, (void), ())
M3_LAZY(harfbuzz, hb_unicode_general_category_t, hb_unicode_general_category, HB_UNICODE_GENERAL_CATEGORY_UNASSIGNED,
        (hb_unicode_funcs_t * ufuncs, hb_codepoint_t unicode), (ufuncs, unicode))

M3_LAZY(fribidi, void, fribidi_get_bidi_types, void(),
        (const FriBidiChar* str, const FriBidiStrIndex len, FriBidiCharType* btypes), (str, len, btypes))
M3_LAZY(fribidi, void, fribidi_get_bracket_types, void(),
        (const FriBidiChar* str, const FriBidiStrIndex len, const FriBidiCharType* types, FriBidiBracketType* btypes),
        (str, len, types, btypes))
M3_LAZY(fribidi, void, fribidi_get_joining_types, void(),
        (const FriBidiChar* str, const FriBidiStrIndex len, FriBidiJoiningType* jtypes), (str, len, jtypes))
M3_LAZY(fribidi, FriBidiLevel, fribidi_get_par_embedding_levels_ex, 0,
        (const FriBidiCharType* bidi_types, const FriBidiBracketType* bracket_types, const FriBidiStrIndex len,
         FriBidiParType* pbase_dir, FriBidiLevel* embedding_levels),
        (bidi_types, bracket_types, len, pbase_dir, embedding_levels))
M3_LAZY(fribidi, void, fribidi_join_arabic, void(),
        (const FriBidiCharType* bidi_types, const FriBidiStrIndex len, const FriBidiLevel* embedding_levels,
         FriBidiArabicProp* ar_props),
        (bidi_types, len, embedding_levels, ar_props))
M3_LAZY(fribidi, FriBidiLevel, fribidi_reorder_line, 0,
        (FriBidiFlags flags, const FriBidiCharType* bidi_types, const FriBidiStrIndex len, const FriBidiStrIndex off,
         const FriBidiParType base_dir, FriBidiLevel* embedding_levels, FriBidiChar* visual_str, FriBidiStrIndex* map),
        (flags, bidi_types, len, off, base_dir, embedding_levels, visual_str, map))
M3_LAZY(fribidi, void, fribidi_shape, void(),
        (FriBidiFlags flags, const FriBidiLevel* embedding_levels, const FriBidiStrIndex len, FriBidiArabicProp* ar_props,
         FriBidiChar* str),
        (flags, embedding_levels, len, ar_props, str))

M3_LAZY(png, int, png_image_begin_read_from_memory, 0, (png_imagep image, png_const_voidp memory, size_t size),
        (image, memory, size))
M3_LAZY(png, int, png_image_finish_read, 0,
        (png_imagep image, png_const_colorp background, void* buffer, png_int_32 row_stride, void* colormap),
        (image, background, buffer, row_stride, colormap))
M3_LAZY(png, void, png_image_free, void(), (png_imagep image), (image))
M3_LAZY(png, int, png_image_write_to_memory, 0,
        (png_imagep image, void* memory, png_alloc_size_t* PNG_RESTRICT memory_bytes, int convert_to_8_bit,
         const void* buffer, png_int_32 row_stride, const void* colormap),
        (image, memory, memory_bytes, convert_to_8_bit, buffer, row_stride, colormap))

// Without the library, creating a codec reports a fatal error through the
// caller's own error handler, which ends the call like a broken file.
M3_LAZY(jpeg, struct jpeg_error_mgr*, jpeg_std_error, (std::memset(err, 0, sizeof *err), err),
        (struct jpeg_error_mgr * err), (err))
M3_LAZY(jpeg, void, jpeg_CreateDecompress, cinfo->err->error_exit(reinterpret_cast<j_common_ptr>(cinfo)),
        (j_decompress_ptr cinfo, int version, size_t structsize), (cinfo, version, structsize))
M3_LAZY(jpeg, void, jpeg_CreateCompress, cinfo->err->error_exit(reinterpret_cast<j_common_ptr>(cinfo)),
        (j_compress_ptr cinfo, int version, size_t structsize), (cinfo, version, structsize))
M3_LAZY(jpeg, void, jpeg_destroy_decompress, void(), (j_decompress_ptr cinfo), (cinfo))
M3_LAZY(jpeg, void, jpeg_destroy_compress, void(), (j_compress_ptr cinfo), (cinfo))
M3_LAZY(jpeg, void, jpeg_mem_src, void(), (j_decompress_ptr cinfo, const unsigned char* inbuffer, unsigned long insize),
        (cinfo, inbuffer, insize))
M3_LAZY(jpeg, void, jpeg_mem_dest, void(), (j_compress_ptr cinfo, unsigned char** outbuffer, unsigned long* outsize),
        (cinfo, outbuffer, outsize))
M3_LAZY(jpeg, int, jpeg_read_header, 0, (j_decompress_ptr cinfo, boolean require_image), (cinfo, require_image))
M3_LAZY(jpeg, boolean, jpeg_start_decompress, FALSE, (j_decompress_ptr cinfo), (cinfo))
M3_LAZY(jpeg, JDIMENSION, jpeg_read_scanlines, 0, (j_decompress_ptr cinfo, JSAMPARRAY scanlines, JDIMENSION max_lines),
        (cinfo, scanlines, max_lines))
M3_LAZY(jpeg, boolean, jpeg_finish_decompress, FALSE, (j_decompress_ptr cinfo), (cinfo))
M3_LAZY(jpeg, void, jpeg_set_defaults, void(), (j_compress_ptr cinfo), (cinfo))
M3_LAZY(jpeg, void, jpeg_set_quality, void(), (j_compress_ptr cinfo, int quality, boolean force_baseline),
        (cinfo, quality, force_baseline))
M3_LAZY(jpeg, void, jpeg_start_compress, void(), (j_compress_ptr cinfo, boolean write_all_tables),
        (cinfo, write_all_tables))
M3_LAZY(jpeg, JDIMENSION, jpeg_write_scanlines, 0, (j_compress_ptr cinfo, JSAMPARRAY scanlines, JDIMENSION num_lines),
        (cinfo, scanlines, num_lines))
M3_LAZY(jpeg, void, jpeg_finish_compress, void(), (j_compress_ptr cinfo), (cinfo))

#undef M3_LAZY
