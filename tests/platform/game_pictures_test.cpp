// The game's own pictures: the two built into the program, and the ones
// brixo-art draws into the build's data folder under the names the program
// asks for.
#include "database/universe.h"
#include "platform/page.h"
#include "platform/picture.h"
#include "platform/platform.h"
#include "resources/builtin_pictures.h"
#include "test_support.h"
#include "ui/pictures.h"

#include <climits>
#include <cstdio>
#include <gtest/gtest.h>

namespace {

// The data folder is pointed at a name that is not meant to exist, so a picture that loads must
// come from those registered in memory. The caches are set up before the pictures are registered.
TEST(GamePicturesTest, TheBuiltInPicturesLoadWithoutTheDisk) {
    Test_Platform().Clear();
    const std::filesystem::path saved = Data_Folder();
    Set_Data_Folder(Game_Folder() / "no-such-data-folder");
    Init_Picture_Caches();
    Register_Builtin_Pictures();
    // The client has the page's own size, half the logo's. A loader that shrinks pictures to fit
    // the window would return 636 x 438 here.
    Set_Client_Size(PAGE_WIDTH, PAGE_HEIGHT);
    Picture_Slot slot;
    ASSERT_EQ(Load_Picture(LOGO_PICTURE, slot), 1);
    EXPECT_EQ(slot.picture.width, 2 * PAGE_WIDTH) << "the whole page at twice its size, never halved";
    EXPECT_EQ(slot.picture.height, 2 * PAGE_HEIGHT);
    ASSERT_EQ(Load_Picture("sportsbrixologopattern.JPG", slot), 1);
    // The pattern is the dialog colour with a faint emboss: its average is that colour.
    uint64_t sum[3] = {};
    for (int32_t y = 0; y < slot.picture.height; ++y) {
        for (int32_t x = 0; x < slot.picture.width; ++x) {
            // A pixel holds red in bits 16 to 23, green in 8 to 15 and blue in 0 to 7; the shifts
            // bind tighter than the masks.
            const uint32_t px = slot.picture.Pixel(x, y);
            sum[0] += px >> 16 & 255, sum[1] += px >> 8 & 255, sum[2] += px & 255;
        }
    }
    const uint64_t n = static_cast<uint64_t>(slot.picture.width) * static_cast<uint64_t>(slot.picture.height);
    const uint8_t want[3] = {DIALOG_BACKGROUND.red, DIALOG_BACKGROUND.green, DIALOG_BACKGROUND.blue};
    // The average is a whole-number division, so it may lose up to one step, well within the
    // tolerance of 6.
    for (int c = 0; c < 3; ++c) EXPECT_NEAR(static_cast<double>(sum[c] / n), want[c], 6) << "channel " << c;
    Clear_Picture_Caches();
    Set_Data_Folder(saved);
}

#ifdef BRIXO_BUILD_DATA
// For a format without %d the extra argument is ignored, as the C library allows, so single
// pictures and numbered families share one path.
std::string Numbered(const char* format, int n) {
    char name[128];
    std::snprintf(name, sizeof name, format, n);
    return name;
}

// Builds the full list of names first, then reads and decodes each file and compares its size with
// the family's. Built only when BRIXO_BUILD_DATA is defined, as that macro gives the folder to
// read.
TEST(GamePicturesTest, EveryPictureTheProgramNamesIsDrawnAndDecodes) {
    struct FAMILY {
        const char* format;
        int count;
        int32_t width, height;
    };
    static constexpr FAMILY FAMILIES[] = {
        {"News\\Calendar.jpg", 1, 1272, 876},
        {"News\\Draft.jpg", 1, 1272, 876},
        {"News\\Finance.jpg", 1, 1272, 876},
        {"News\\Games.jpg", 1, 1272, 876},
        {"News\\Leaders.jpg", 1, 1272, 876},
        {"News\\Playoffs.jpg", 1, 1272, 876},
        {"News\\Standing.jpg", 1, 1272, 876},
        {"News\\Champs.jpg", 1, 1272, 876},
        {"News\\Conferen.jpg", 1, 1272, 876},
        {"News\\Divchamp.jpg", 1, 1272, 876},
        {"News\\Brxhof.jpg", 1, 1272, 876},
        {"News\\Diffbtn%d.jpg", 4, 176, 44},
        {"dialogs/faces/gm%d.jpg", 72, 160, 200},
        {"dialogs/misc/brdcst%d.jpg", 3, 240, 180},
        {"dialogs/misc/beer.jpg", 1, 192, 144},
        {"dialogs/misc/food.jpg", 1, 192, 144},
        {"dialogs/misc/souvenir.jpg", 1, 192, 144},
        {"dialogs/splash/brixo.jpg", 1, 640, 400},
        {"dialogs/scouting/scouting.jpg", 1, 1118, 838},
    };
    // The pointers refer to static tables, so they stay valid while the list grows.
    std::vector<std::pair<std::string, const FAMILY*>> names;
    for (const FAMILY& family : FAMILIES) {
        // Numbering starts at 0: the 72 faces are gm0.jpg to gm71.jpg.
        for (int i = 0; i < family.count; ++i) names.emplace_back(Numbered(family.format, i), &family);
    }
    // Supplies just the expected size. Its format and count are not used, since Helmet_File makes
    // the names, two for each team.
    static constexpr FAMILY HELMET = {"", 0, 192, 172};
    for (int nTeam = 0; nTeam < LEAGUE_TEAMS; ++nTeam) {
        for (int variant = 0; variant < 2; ++variant)
            names.emplace_back(Helmet_File(nTeam, variant), &HELMET);
    }
    const std::filesystem::path saved = Data_Folder();
    Set_Data_Folder(BRIXO_BUILD_DATA);
    for (const auto& [name, pFamily] : names) {
        std::vector<uint8_t> bytes;
        Picture p;
        // A missing or unreadable file ends the test at once, while a wrong size below is noted
        // and the loop goes on.
        ASSERT_TRUE(Read_File_Bytes(Data_Path(name), bytes)) << name;
        ASSERT_TRUE(Decode_Jpeg(bytes, INT32_MAX, INT32_MAX, p)) << name;
        EXPECT_EQ(p.width, pFamily->width) << name;
        EXPECT_EQ(p.height, pFamily->height) << name;
    }
    Set_Data_Folder(saved);
}
#endif

} // namespace
