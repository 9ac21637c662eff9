/*
 * Decodes JPEG fixtures and hand-built bitmaps into 32-bit pixels, then loads and draws pictures
 * by name through the page cache onto a recording context. The decoder tests compare sizes and
 * pixels, and check that refused input leaves the picture empty. The cache tests share a fixture
 * that points the data folder at a temporary one and starts the caches afresh. Data folder and
 * client size are program-wide state: the client size decides both whether a picture is halved and
 * where it is drawn, so TearDown puts both back.
 */
#include "platform/page.h"
#include "platform/picture.h"
#include "platform/platform.h"
#include "test_support.h"
#include "ui/pictures.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <gtest/gtest.h>

namespace {

std::vector<uint8_t> Fixture(const char* name) {
    std::vector<uint8_t> bytes;
    EXPECT_TRUE(Read_File_Bytes(std::filesystem::path(BRIXO_FIXTURES) / name, bytes)) << name;
    return bytes;
}

// JPEG is lossy, so each channel may be off by up to 12 either way. The pixel holds red in bits 16
// to 23, green in 8 to 15 and blue in 0 to 7; the top byte is not compared.
void Expect_Near(uint32_t pixel, uint32_t r, uint32_t g, uint32_t b, const char* where) {
    const auto near = [](uint32_t got, uint32_t want) {
        // The values are unsigned, so the smaller is taken from the larger: 250 against 255 gives
        // 5, where 250 - 255 would wrap to a huge number.
        return (got > want ? got - want : want - got) <= 12;
    };
    EXPECT_TRUE(near(pixel >> 16 & 255, r) && near(pixel >> 8 & 255, g) && near(pixel & 255, b))
        << where << ": " << std::hex << pixel;
}

TEST(JpegTest, DecodesTheFixtureTopToBottomInRgb) {
    Picture p;
    ASSERT_TRUE(Decode_Jpeg(Fixture("quadrants.jpg"), INT32_MAX, INT32_MAX, p));
    EXPECT_EQ(p.width, 64);
    EXPECT_EQ(p.height, 48);
    Expect_Near(p.Pixel(8, 6), 255, 0, 0, "top left red");
    Expect_Near(p.Pixel(56, 6), 0, 255, 0, "top right green");
    Expect_Near(p.Pixel(8, 42), 0, 0, 255, "bottom left blue");
    Expect_Near(p.Pixel(56, 42), 255, 255, 255, "bottom right white");
    EXPECT_EQ(p.Pixel(0, 0) >> 24, 0xFFu);
}

TEST(JpegTest, DecodesAtHalfSizeOnlyWhenBothSidesExceedTheLimits) {
    const std::vector<uint8_t> bytes = Fixture("solid_1000x700.jpg");
    struct CASE {
        int32_t aboveW, aboveH, width, height;
    };
    // Only the first case halves: 1000 > 800 and 700 > 600 give 500 x 350. In the others one side
    // merely equals its limit, which is not above it, so the full size stays.
    constexpr CASE CASES[] = {{800, 600, 500, 350}, {1000, 600, 1000, 700}, {800, 700, 1000, 700}};
    for (const CASE& c : CASES) {
        Picture p;
        ASSERT_TRUE(Decode_Jpeg(bytes, c.aboveW, c.aboveH, p));
        EXPECT_EQ(p.width, c.width) << c.aboveW;
        EXPECT_EQ(p.height, c.height) << c.aboveH;
        Expect_Near(p.Pixel(p.width / 2, p.height / 2), 0x33, 0x66, 0x99, "the solid colour");
    }
}

TEST(JpegTest, RefusesBadDataWithoutLeavingTheDecoderByForce) {
    Picture p;
    EXPECT_FALSE(Decode_Jpeg({}, INT32_MAX, INT32_MAX, p));
    const std::vector<uint8_t> garbage(500, 0x5A);
    EXPECT_FALSE(Decode_Jpeg(garbage, INT32_MAX, INT32_MAX, p));
    EXPECT_TRUE(p.Empty());
    EXPECT_FALSE(Decode_Jpeg(Fixture("wide_4100x8.jpg"), INT32_MAX, INT32_MAX, p)) << "beyond the size cap";

    // Cut anywhere, the file is refused or decodes to its full size (the
    // missing rows grey): never a crash, never a half-made picture.
    const std::vector<uint8_t> whole = Fixture("quadrants.jpg");
    // The same picture is used for each cut, so a refusal that follows a successful decode must
    // also clear the old pixels for Empty() to hold.
    for (std::size_t n = 1; n < whole.size(); n += 7) {
        std::vector<uint8_t> cut(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(n));
        if (Decode_Jpeg(cut, INT32_MAX, INT32_MAX, p)) {
            EXPECT_EQ(p.width * p.height, 64 * 48) << n;
            EXPECT_EQ(p.pixels.size(), 64u * 48u) << n;
        } else {
            EXPECT_TRUE(p.Empty()) << n;
        }
    }
}

// A bitmap file: 14-byte file header, 40-byte information header, pixels.
std::vector<uint8_t> Make_Bitmap(int32_t width, int32_t height, uint16_t bits, uint32_t compression,
                                 const std::vector<uint8_t>& pixels) {
    // Nothing checks the pixels against the width, height and depth, so a test can build a header
    // that promises more than the file holds. The numbers are copied in the machine's own byte
    // order, which is the file's order on a little-endian machine.
    std::vector<uint8_t> b(54 + pixels.size(), 0);
    const auto put32 = [&](std::size_t at, uint32_t v) { std::memcpy(&b[at], &v, 4); };
    const auto put16 = [&](std::size_t at, uint16_t v) { std::memcpy(&b[at], &v, 2); };
    b[0] = 'B';
    b[1] = 'M';
    put32(2, static_cast<uint32_t>(54 + pixels.size()));
    put32(10, 54);
    put32(14, 40);
    put32(18, static_cast<uint32_t>(width));
    // The cast keeps the bits of a negative height, so -2 is stored as 0xFFFFFFFE and reads back
    // as -2.
    put32(22, static_cast<uint32_t>(height));
    put16(26, 1);
    put16(28, bits);
    put32(30, compression);
    std::copy(pixels.begin(), pixels.end(), b.begin() + 54);
    return b;
}

TEST(BitmapTest, ReadsUncompressedBitmapsOfSixteenToThirtyTwoBits) {
    Picture p;
    // 24 bits, bottom row first, rows padded to 4 bytes: 2 x 2 = 8 bytes a row.
    ASSERT_TRUE(Read_Bitmap(Make_Bitmap(2, 2, 24, 0,
                                        {/*bottom*/ 255, 0, 0, 0, 255, 0, 0, 0,
                                         /*top*/ 0, 0, 255, 255, 255, 255, 0, 0}),
                            p));
    EXPECT_EQ(p.Pixel(0, 0), 0xFFFF0000u) << "top left red (stored blue, green, red)";
    EXPECT_EQ(p.Pixel(1, 0), 0xFFFFFFFFu);
    EXPECT_EQ(p.Pixel(0, 1), 0xFF0000FFu);
    EXPECT_EQ(p.Pixel(1, 1), 0xFF00FF00u);
    // 32 bits, negative height: top row first.
    ASSERT_TRUE(Read_Bitmap(Make_Bitmap(1, -2, 32, 0, {10, 20, 30, 0, 40, 50, 60, 0}), p));
    // The bytes 10, 20, 30 are blue, green and red, 0x0A, 0x14 and 0x1E. The fourth byte is 0 in
    // the file, yet the pixel comes out opaque.
    EXPECT_EQ(p.Pixel(0, 0), 0xFF1E140Au);
    EXPECT_EQ(p.Pixel(0, 1), 0xFF3C3228u);
    // 16 bits, 5-5-5: pure red 0x7C00.
    ASSERT_TRUE(Read_Bitmap(Make_Bitmap(1, 1, 16, 0, {0x00, 0x7C, 0, 0}), p));
    // The bytes 0x00, 0x7C read low byte first as 0x7C00: red's five bits are all set, and 31 of
    // 31 must widen to 255, not to 248. The last two bytes pad the row to four.
    EXPECT_EQ(p.Pixel(0, 0), 0xFFFF0000u);
}

TEST(BitmapTest, RefusesWhatItCannotReadSafely) {
    // Sixteen bytes are just enough for two padded rows of 2 x 24 bits, so most cases below can
    // fail only for the reason they name. With three rows, 3 x 8 = 24 bytes are needed and the
    // data runs out.
    const std::vector<uint8_t> fourPixels(16, 0);
    struct CASE {
        const char* what;
        std::vector<uint8_t> bytes;
    };
    std::vector<CASE> cases = {
        {"256 colours", Make_Bitmap(2, 2, 8, 0, fourPixels)},
        {"compressed", Make_Bitmap(2, 2, 24, 1, fourPixels)},
        {"too wide", Make_Bitmap(2049, 1, 24, 0, std::vector<uint8_t>(2049 * 3 + 1))},
        {"no height", Make_Bitmap(2, 0, 24, 0, fourPixels)},
        {"most negative height", Make_Bitmap(2, INT32_MIN, 24, 0, fourPixels)},
        {"pixels beyond the end", Make_Bitmap(2, 3, 24, 0, fourPixels)},
        {"largest size, tiny file", Make_Bitmap(2048, 2048, 32, 0, fourPixels)},
        {"too short for its headers", std::vector<uint8_t>(40, 'B')},
    };
    std::vector<uint8_t> offsetPastEnd = Make_Bitmap(2, 2, 24, 0, fourPixels);
    // The pixel offset sits in bytes 10 to 13, low byte first. This turns 54 into 0x7F0000FF, far
    // past the end but still positive as a signed number.
    offsetPastEnd[10] = 0xFF;
    offsetPastEnd[13] = 0x7F;
    cases.push_back({"pixel offset past the end", offsetPastEnd});
    for (const CASE& c : cases) {
        Picture p;
        EXPECT_FALSE(Read_Bitmap(c.bytes, p)) << c.what;
        EXPECT_TRUE(p.Empty()) << c.what;
    }
}

class PictureCacheTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The old data folder must be read before the new one is set, and the caches are started
        // last, when the folder they load from is in place.
        Test_Platform().Clear();
        m_SavedData = Data_Folder();
        m_Folder = Game_Folder() / "picture-data";
        std::filesystem::create_directories(m_Folder / "News");
        Set_Data_Folder(m_Folder);
        Init_Picture_Caches();
    }
    void TearDown() override {
        // The caches are emptied before the folder goes, so no picture decoded in one test can
        // answer for a file of the same name in the next.
        Clear_Picture_Caches();
        Set_Data_Folder(m_SavedData);
        Set_Client_Size(PAGE_WIDTH, PAGE_HEIGHT);
        std::filesystem::remove_all(m_Folder);
    }
    // Copies a fixture into the News folder under the name the test will ask for, replacing a file
    // already there.
    void Put(const char* name, const char* fixture = "quadrants.jpg") {
        std::filesystem::copy_file(std::filesystem::path(BRIXO_FIXTURES) / fixture, m_Folder / "News" / name,
                                   std::filesystem::copy_options::overwrite_existing);
    }
    std::filesystem::path m_Folder;
    std::filesystem::path m_SavedData;
};

TEST_F(PictureCacheTest, TheLeastRecentlyDrawnPageSlotMakesWayAndFailedLoadsAreRetried) {
    Put("A.jpg");
    Put("B.jpg");
    Put("C.jpg");
    Recording_Context dc(PAGE_WIDTH, PAGE_HEIGHT);
    // Two slots are held. B is drawn first and is therefore the oldest when C arrives, so C goes
    // into B's slot and A stays in the second one.
    EXPECT_EQ(Draw_Page_Picture(&dc, "News\\B.jpg"), 1);
    EXPECT_EQ(Draw_Page_Picture(&dc, "News\\A.jpg"), 1);
    EXPECT_EQ(Draw_Page_Picture(&dc, "News\\C.jpg"), 1);
    std::vector<std::string> held;
    for (const Picture_Slot& slot : Page_Picture_Cache()) held.push_back(slot.name);
    EXPECT_EQ(held, (std::vector<std::string>{"News\\C.jpg", "News\\A.jpg"})) << "C took B's slot";

    std::filesystem::remove(m_Folder / "News" / "A.jpg");
    // With the file gone, only the slot can supply the picture. The name is matched without regard
    // to case, and the draw call still reports the spelling it was first loaded under.
    EXPECT_EQ(Draw_Page_Picture(&dc, "news\\a.JPG"), 1) << "A is still decoded: no file needed";
    const DRAW_CALL& last = dc.calls.back();
    EXPECT_EQ(last.kind, DRAW_PICTURE);
    EXPECT_EQ(last.text, "News\\A.jpg");
    EXPECT_EQ(last.rect, (Rect{0, 0, PAGE_WIDTH, PAGE_HEIGHT}));
    EXPECT_EQ(last.source, (Rect{0, 0, 64, 48}));

    dc.Clear();
    // A failed load fills with a colour and returns 0. The failure is not remembered, so the same
    // name works as soon as the file exists.
    EXPECT_EQ(Draw_Page_Picture(&dc, "News\\Missing.jpg"), 0);
    ASSERT_EQ(dc.calls.size(), 1u);
    EXPECT_EQ(dc.calls[0].kind, DRAW_FILL);
    EXPECT_EQ(dc.calls[0].colour, PAGE_PICTURE_MISSING);
    Put("Missing.jpg");
    EXPECT_EQ(Draw_Page_Picture(&dc, "News\\Missing.jpg"), 1) << "tried again at the next request";
}

TEST_F(PictureCacheTest, LargePicturesAreHalvedForSmallWindowsButNeverTheLogo) {
    Put("Big.jpg", "solid_1000x700.jpg");
    // Static, so the registered bytes remain valid after this test returns.
    static const std::vector<uint8_t> logo = Fixture("solid_1000x700.jpg");
    Register_Builtin_Picture(LOGO_PICTURE, logo);
    Set_Client_Size(800, 600);
    Picture_Slot slot;
    ASSERT_EQ(Load_Picture("News\\Big.jpg", slot), 1);
    EXPECT_EQ(slot.picture.width, 500);
    EXPECT_EQ(slot.picture.height, 350);
    // The client is still 800 x 600, the size that halved the other picture from the same fixture,
    // yet the logo keeps its 1000 pixels.
    ASSERT_EQ(Load_Picture("sportsbrixologo.jpg", slot), 1) << "built in: no file";
    EXPECT_EQ(slot.picture.width, 1000);
    Set_Client_Size(1000, 800);
    ASSERT_EQ(Load_Picture("News\\Big.jpg", slot), 1);
    EXPECT_EQ(slot.picture.width, 1000) << "not wider than the client";
}

TEST_F(PictureCacheTest, SmallPicturesAreCroppedAndScaledToThePage) {
    Put("Helmet.jpg");
    Set_Client_Size(1272, 876);
    Recording_Context dc(1272, 876);
    // The client is twice the 636 x 438 page, so the page position 10, 10 becomes 20, 20 and 32 x
    // 12 page units become 64 x 24 pixels. Only 12 of the 24 rows are asked for, which crops the
    // source instead of squeezing it.
    EXPECT_EQ(Draw_Page_Picture_At(dc, "News\\Helmet.jpg", 10, 10, 32, 24, 12), 1);
    ASSERT_EQ(dc.calls.size(), 1u);
    EXPECT_EQ(dc.calls[0].source, (Rect{0, 0, 64, 24})) << "the top half: 48 x 12 / 24 rows";
    EXPECT_EQ(dc.calls[0].rect, (Rect{20, 20, 84, 44}));
    EXPECT_EQ(Draw_Window_Picture(dc, "News\\None.jpg"), 0);
    EXPECT_EQ(dc.calls.back().rect, (Rect{0, 0, 1272, 876}));
    EXPECT_EQ(dc.calls.back().colour, WINDOW_PICTURE_MISSING);
    EXPECT_EQ(Helmet_File(7, 0), "helmets\\helmet7.jpg");
    EXPECT_EQ(Helmet_File(35, 1), "helmets\\helmet35a.jpg");
}

} // namespace
