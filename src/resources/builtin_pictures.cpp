/*
 * Hands the two compiled-in JPEG arrays to the picture loader under their picture names.
 */
#include "resources/builtin_pictures.h"

#include "ui/pictures.h"

#include <cstdint>

namespace {
#include "builtin_picture_bytes.inc"
} // namespace

void Register_Builtin_Pictures() {
    Register_Builtin_Picture(LOGO_PICTURE, LOGO_JPEG);
    Register_Builtin_Picture(LOGO_PATTERN_PICTURE, LOGO_PATTERN_JPEG);
}
