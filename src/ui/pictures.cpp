/*
 * Loads pictures by name, keeps them decoded in caches and stretches them onto a drawing context.
 * The page and small-picture routines go through Find_Picture, which reuses a slot or replaces the
 * least recently drawn one; the window background has a single slot of its own. Load_Picture
 * prefers registered bytes to the disk and picks the decoder by the name's ending.
 * Init_Picture_Caches must run first, since loads fail until then.
 */
#include "ui/pictures.h"

#include "base/arithmetic.h"
#include "platform/page.h"
#include "platform/platform.h"

#include <array>
#include <cctype>
#include <climits>
#include <cstdio>
#include <vector>

namespace {

constexpr int32_t HALF_SIZE_MIN_WIDTH = 500;
constexpr int32_t HALF_SIZE_MIN_HEIGHT = 300;

struct BUILTIN_PICTURE {
    std::string name;
    std::span<const uint8_t> bytes;
};

// The draw counter is shared by all the caches and gives each slot its age; the built-in pictures
// are not part of what clearing empties.
struct PICTURE_CACHES {
    bool bReady = false;
    std::array<Picture_Slot, PAGE_PICTURE_SLOTS> page;
    std::array<Picture_Slot, SMALL_PICTURE_SLOTS> small;
    Picture_Slot window;
    int32_t drawCounter = 0;
    std::vector<BUILTIN_PICTURE> builtins;
};
PICTURE_CACHES g_Pictures;

bool Equal_Ignoring_Case(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        // The casts are needed because tolower is undefined for negative values, which a plain
        // char above 127 may have.
        if (std::tolower(static_cast<unsigned char>(a[i])) !=
            std::tolower(static_cast<unsigned char>(b[i]))) {
            return false;
        }
    }
    return true;
}

const BUILTIN_PICTURE* Find_Builtin(std::string_view name) {
    for (const BUILTIN_PICTURE& b : g_Pictures.builtins) {
        if (Equal_Ignoring_Case(b.name, name)) return &b;
    }
    return nullptr;
}

bool Is_Jpeg_Name(std::string_view name) {
    // The dot is not checked, and a name ending in "jpeg" fails the test because its last three
    // letters are "peg".
    return name.size() >= 3 && Equal_Ignoring_Case(name.substr(name.size() - 3), "jpg");
}

// The slot of a cache holding the name (case ignored), else the least
// recently drawn one, emptied and loaded. Nullptr when it could not be
// loaded. A name that differs only in case is the same picture: it is not
// decoded again (which on a case-sensitive disk might fail and lose it).
Picture_Slot* Find_Picture(std::span<Picture_Slot> cache, std::string_view name) {
    Picture_Slot* pSlot = nullptr;
    for (Picture_Slot& slot : cache) {
        if (Equal_Ignoring_Case(slot.name, name)) {
            pSlot = &slot;
            break;
        }
    }
    if (!pSlot) {
        pSlot = &cache[0];
        for (Picture_Slot& slot : cache) {
            // An undrawn slot has lastUse 0 and so goes before any drawn one; on a tie the earlier
            // slot is taken. Uses of 5, 0 and 9 pick the second slot.
            if (slot.lastUse < pSlot->lastUse) pSlot = &slot;
        }
        Clear_Picture_Slot(*pSlot);
    }
    if (pSlot->picture.Empty() && !Load_Picture(name, *pSlot)) return nullptr;
    return pSlot;
}

} // namespace

void Init_Picture_Caches() {
    Clear_Picture_Caches();
    g_Pictures.bReady = true;
}

void Clear_Picture_Slot(Picture_Slot& slot) {
    slot = Picture_Slot{};
}

void Clear_Picture_Caches() {
    // Only decoded pictures are dropped. The caches stay ready, so the next drawing loads what it
    // needs again.
    for (Picture_Slot& slot : g_Pictures.page) Clear_Picture_Slot(slot);
    for (Picture_Slot& slot : g_Pictures.small) Clear_Picture_Slot(slot);
    Clear_Picture_Slot(g_Pictures.window);
}

void Clear_Window_Picture() {
    Clear_Picture_Slot(g_Pictures.window);
}

void Register_Builtin_Picture(std::string_view name, std::span<const uint8_t> jpegBytes) {
    for (BUILTIN_PICTURE& b : g_Pictures.builtins) {
        if (Equal_Ignoring_Case(b.name, name)) {
            // A copy already decoded in a cache keeps the old image until its slot is cleared or
            // reused.
            b.bytes = jpegBytes;
            return;
        }
    }
    g_Pictures.builtins.push_back({std::string(name), jpegBytes});
}

int Load_Picture(std::string_view name, Picture_Slot& slot) {
    if (!g_Pictures.bReady) return 0;
    // Declared outside the branch because the span may point into it and must stay valid until
    // decoding is done.
    std::vector<uint8_t> fileBytes;
    std::span<const uint8_t> bytes;
    if (const BUILTIN_PICTURE* pBuiltin = Find_Builtin(name)) {
        bytes = pBuiltin->bytes;
    } else {
        if (!Read_File_Bytes(Data_Path(std::string(name)), fileBytes)) return 0;
        bytes = fileBytes;
    }
    bool bLoaded = false;
    if (!Is_Jpeg_Name(name)) {
        bLoaded = Read_Bitmap(bytes, slot.picture);
    } else if (Equal_Ignoring_Case(name, LOGO_PICTURE)) {
        // The largest possible limits keep the logo at full size whatever the client area is.
        bLoaded = Decode_Jpeg(bytes, INT32_MAX, INT32_MAX, slot.picture);
    } else {
        // The limits never fall below 500 x 300: a client of 400 x 250 gives 500 x 300, one of
        // 1024 x 768 gives 1024 x 768.
        bLoaded = Decode_Jpeg(bytes, Max(HALF_SIZE_MIN_WIDTH, Client_Width()),
                              Max(HALF_SIZE_MIN_HEIGHT, Client_Height()), slot.picture);
    }
    if (!bLoaded) {
        Clear_Picture_Slot(slot);
        return 0;
    }
    // The name is set only after a successful decode, so a failed load cannot later be found as a
    // cached picture.
    slot.name = name.substr(0, MAX_PICTURE_NAME);
    slot.picture.name = slot.name;
    return 1;
}

int Draw_Picture(Draw_Context& dc, Picture_Slot& slot, int32_t x, int32_t y, int32_t w, int32_t h,
                 int32_t srcX, int32_t srcY, int32_t srcW, int32_t srcH) {
    const Picture& picture = slot.picture;
    if (picture.Empty()) return 0;
    if (w == -1) w = picture.width;
    if (srcW == -1) srcW = picture.width;
    if (h == -1) h = picture.height;
    if (srcH == -1) srcH = picture.height;
    // With a picture 100 wide, srcX 30 and srcW -1, the width becomes 100 and is then cut to 70.
    // The destination keeps its size, so the remaining part is stretched over all of it.
    srcW = Min(srcW, picture.width - srcX);
    srcH = Min(srcH, picture.height - srcY);
    if (srcW <= 0 || srcH <= 0) return 0;
    // Age counts drawings, not loads; a picture loaded ahead but not yet drawn is among the first
    // to be replaced.
    slot.lastUse = ++g_Pictures.drawCounter;
    dc.Draw_Picture(picture, {x, y, x + w, y + h}, {srcX, srcY, srcX + srcW, srcY + srcH});
    return 1;
}

int Draw_Page_Picture(Draw_Context* pDc, std::string_view name) {
    Picture_Slot* pSlot = Find_Picture(g_Pictures.page, name);
    // Tested after the lookup, so a call without a context still fills the cache.
    if (!pDc) return 1;
    if (!pSlot) {
        pDc->Fill_Rect({0, 0, Client_Width(), Client_Height()}, PAGE_PICTURE_MISSING);
        return 0;
    }
    return Draw_Picture(*pDc, *pSlot, 0, 0, Client_Width(), Client_Height(), 0, 0, -1, -1);
}

int Draw_Page_Picture_At(Draw_Context& dc, std::string_view name, int32_t x, int32_t y, int32_t w, int32_t h,
                         int32_t cropHeight) {
    Picture_Slot* pSlot = Find_Picture(g_Pictures.small, name);
    if (!pSlot) return 0;
    int32_t srcH = -1;
    if (cropHeight > 0) {
        // The crop is converted to rows of the decoded picture: with 200 rows, h 100 and
        // cropHeight 25, the top 50 rows are drawn. An h of 0 gives no rows, and Draw_Picture then
        // returns 0.
        srcH = h != 0 ? pSlot->picture.height * cropHeight / h : 0;
        h = cropHeight;
    }
    return Draw_Picture(dc, *pSlot, Page_To_Client_X(x), Page_To_Client_Y(y), Page_To_Client_X(w),
                        Page_To_Client_Y(h), 0, 0, -1, srcH);
}

int Draw_Picture_At(Draw_Context& dc, std::string_view name, int32_t x, int32_t y, int32_t w, int32_t h) {
    Picture_Slot* pSlot = Find_Picture(g_Pictures.small, name);
    return pSlot ? Draw_Picture(dc, *pSlot, x, y, w, h, 0, 0, -1, -1) : 0;
}

int Draw_Picture_In_Control(const Dialog& dialog, Draw_Context& dc, int32_t control, std::string_view name) {
    const Rect r = dialog.Control_Rect(control);
    return Draw_Picture_At(dc, name, r.left, r.top, r.Width(), r.Height());
}

int Draw_Window_Picture(Draw_Context& dc, std::string_view name) {
    Picture_Slot& slot = g_Pictures.window;
    // The slot holds one picture at a time, so another name drops the old picture before the new
    // one is loaded.
    if (slot.name != name || slot.picture.Empty()) {
        Clear_Picture_Slot(slot);
        if (!Load_Picture(name, slot)) {
            dc.Fill_Rect({0, 0, dc.Width(), dc.Height()}, WINDOW_PICTURE_MISSING);
            return 0;
        }
    }
    return Draw_Picture(dc, slot, 0, 0, dc.Width(), dc.Height(), 0, 0, -1, -1);
}

std::string Helmet_File(int nTeam, int variant) {
    char name[64];
    // Team 7 gives helmets\helmet7.jpg, or helmets\helmet7a.jpg for variant 1; other variants get
    // the plain name.
    std::snprintf(name, sizeof name, "helmets\\helmet%d%s.jpg", nTeam, variant == 1 ? "a" : "");
    return name;
}

bool Create_Background_Brushes() {
    Picture_Slot pattern;
    // The load also fails before Init_Picture_Caches has run, and the dialogs then get the
    // desktop's colours.
    if (Load_Picture(LOGO_PATTERN_PICTURE, pattern)) {
        Platform().Set_Dialog_Background(DIALOG_BACKGROUND, &pattern.picture);
    } else {
        Platform().Set_Dialog_Background(std::nullopt, nullptr);
    }
    return true;
}

void Free_Background_Brushes() {
    Platform().Set_Dialog_Background(std::nullopt, nullptr);
}

std::span<const Picture_Slot> Page_Picture_Cache() {
    // The span views the live cache, so later drawing or clearing changes what it shows.
    return g_Pictures.page;
}
std::span<const Picture_Slot> Small_Picture_Cache() {
    return g_Pictures.small;
}
