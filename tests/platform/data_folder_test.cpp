#include "platform/platform.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;

void Touch(const fs::path& file) {
    fs::create_directories(file.parent_path());
    std::ofstream(file) << "x";
}

TEST(DataFolder, FoundBesideTheProgramTheBuildTreeOrTheInstallPrefix) {
    fs::path root = Game_Path("data-folder-test");
    fs::remove_all(root);
    fs::path program = root / "build" / "apps" / "tool";
    fs::create_directories(program);
    // Nothing installed anywhere near: the working folder.
    if (!fs::is_directory(BRIXO_INSTALL_DATA_DIR)) {
        EXPECT_EQ(Find_Data_Folder(program), fs::path("."));
    }

    // An install prefix: <prefix>/apps/share/brixo beside the program's folder.
    fs::create_directories(root / "build" / "apps" / "share" / "brixo");
    EXPECT_EQ(Find_Data_Folder(program), root / "build" / "apps" / "share" / "brixo");

    // The build tree's data folder two levels up wins over the prefix.
    Touch(root / "build" / "data" / "Universe.dat");
    EXPECT_EQ(Find_Data_Folder(program), root / "build" / "data");

    // A data folder right beside the program wins over everything; one
    // without a database does not count.
    fs::create_directories(program / "data");
    EXPECT_EQ(Find_Data_Folder(program), root / "build" / "data");
    Touch(program / "data" / "Universe.dat");
    EXPECT_EQ(Find_Data_Folder(program), program / "data");
}

TEST(DataFolder, DataPathResolvesUnderTheSetFolder) {
    fs::path saved = Data_Folder();
    Set_Data_Folder("/opt/brixo-data");
    EXPECT_EQ(Data_Path("names\\first.txt"), fs::path("/opt/brixo-data/names/first.txt"));
    Set_Data_Folder(saved);
}

} // namespace
