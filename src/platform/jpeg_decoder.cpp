// JPEG decoding with libjpeg. libjpeg reports fatal errors through its
// error_exit callback, which must not return; we leave the decoder with
// longjmp. That is only sound when no object with a destructor lives in the
// frames being left, so the decoding runs in one C-style function that holds
// plain data only (the libjpeg structures, raw pointers and integers) and
// hands its calloc'd result to the C++ caller after it has returned.
#include "platform/picture.h"

#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <jpeglib.h>

namespace {

struct JPEG_ERROR {
    jpeg_error_mgr manager;
    std::jmp_buf jump;
};

void Jpeg_Error_Exit(j_common_ptr cinfo) {
    std::longjmp(reinterpret_cast<JPEG_ERROR*>(cinfo->err)->jump, 1);
}

// Warnings (a truncated file, a corrupt segment) are not shown anywhere.
void Jpeg_Output_Message(j_common_ptr) {}

struct RAW_PICTURE {
    uint32_t* pixels; // calloc'd, freed by the caller
    int32_t width;
    int32_t height;
};

int Decode_Jpeg_Raw(const unsigned char* data, unsigned long size, int32_t halfAboveWidth,
                    int32_t halfAboveHeight, RAW_PICTURE* out) {
    jpeg_decompress_struct cinfo;
    JPEG_ERROR error;
    std::memset(&cinfo, 0, sizeof cinfo);
    out->pixels = nullptr;
    out->width = 0;
    out->height = 0;
    cinfo.err = jpeg_std_error(&error.manager);
    error.manager.error_exit = Jpeg_Error_Exit;
    error.manager.output_message = Jpeg_Output_Message;
    if (setjmp(error.jump)) {
        jpeg_destroy_decompress(&cinfo);
        std::free(out->pixels);
        out->pixels = nullptr;
        return 0;
    }
    jpeg_create_decompress(&cinfo);
    jpeg_mem_src(&cinfo, data, size);
    jpeg_read_header(&cinfo, TRUE);
    if (cinfo.image_width > static_cast<JDIMENSION>(MAX_JPEG_DIMENSION) ||
        cinfo.image_height > static_cast<JDIMENSION>(MAX_JPEG_DIMENSION)) {
        jpeg_destroy_decompress(&cinfo);
        return 0;
    }
    cinfo.out_color_space = JCS_RGB;
    if (static_cast<int64_t>(cinfo.image_width) > halfAboveWidth &&
        static_cast<int64_t>(cinfo.image_height) > halfAboveHeight) {
        cinfo.scale_num = 1;
        cinfo.scale_denom = 2;
    }
    jpeg_start_decompress(&cinfo);
    const JDIMENSION width = cinfo.output_width;
    const JDIMENSION height = cinfo.output_height;
    if (cinfo.output_components != 3 || width == 0 || height == 0) {
        jpeg_destroy_decompress(&cinfo);
        return 0;
    }
    out->pixels =
        static_cast<uint32_t*>(std::calloc(static_cast<std::size_t>(width) * height, sizeof(uint32_t)));
    if (!out->pixels) {
        jpeg_destroy_decompress(&cinfo);
        return 0;
    }
    const JDIMENSION rowBytes = (3 * width + 3) / 4 * 4;
    JSAMPARRAY row =
        (*cinfo.mem->alloc_sarray)(reinterpret_cast<j_common_ptr>(&cinfo), JPOOL_IMAGE, rowBytes, 1);
    while (cinfo.output_scanline < height) {
        uint32_t* dst = out->pixels + static_cast<std::size_t>(cinfo.output_scanline) * width;
        if (jpeg_read_scanlines(&cinfo, row, 1) != 1) break;
        const JSAMPLE* src = row[0];
        for (JDIMENSION x = 0; x < width; ++x, src += 3) {
            dst[x] = 0xFF000000u | static_cast<uint32_t>(src[0]) << 16 | static_cast<uint32_t>(src[1]) << 8 |
                     src[2];
        }
    }
    jpeg_finish_decompress(&cinfo);
    jpeg_destroy_decompress(&cinfo);
    out->width = static_cast<int32_t>(width);
    out->height = static_cast<int32_t>(height);
    return 1;
}

} // namespace

bool Decode_Jpeg(std::span<const uint8_t> bytes, int32_t halfAboveWidth, int32_t halfAboveHeight,
                 Picture& out) {
    out = Picture{};
    if (bytes.empty()) return false;
    RAW_PICTURE raw;
    if (!Decode_Jpeg_Raw(bytes.data(), static_cast<unsigned long>(bytes.size()), halfAboveWidth,
                         halfAboveHeight, &raw)) {
        return false;
    }
    out.width = raw.width;
    out.height = raw.height;
    out.pixels.assign(raw.pixels, raw.pixels + static_cast<std::size_t>(raw.width) * raw.height);
    std::free(raw.pixels);
    return true;
}
