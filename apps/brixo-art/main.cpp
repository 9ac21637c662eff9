// brixo-art: draws the game's pictures and makes its sounds and intro video
// into a data folder. The helmets take their colours from the league sources
// (league/teams.csv), so that a league with other clubs gets its own
// helmets: run it again after editing them.
//
//   brixo-art --data DIR --out DIR       every file, under DIR's layout
//   brixo-art --builtins DIR             the two pictures built into the program
//   brixo-art --check DIR                reads back the sounds and the video
#include "art_kit.h"
#include "art_pictures.h"
#include "database/league_builder.h"
#include "database/league_sources.h"
#include "database/league_structure.h"
#include "database/team_record.h"
#include "database/universe.h"
#include "media.h"
#include "platform/headless/headless_platform.h"
#include "platform/platform.h"

#include <CLI/CLI.hpp>
#include <QGuiApplication>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <thread>

namespace {

const QColor NEUTRAL_PRIMARY(196, 200, 208);
const QColor NEUTRAL_SECONDARY(40, 44, 56);

// Whether team t of the block is the club of the sources, by its stored names.
bool Is_Source_Team(int nTeam, const SOURCE_TEAM& source) {
    char city[TEAM_STRING_SIZE];
    char nickname[TEAM_STRING_SIZE];
    Copy_Fixed_String(city, sizeof city, source.city.c_str());
    Copy_Fixed_String(nickname, sizeof nickname, source.nickname.c_str());
    const TEAM_BLOCK& team = Team_Block(nTeam);
    return std::strncmp(team.strings[TS_CITY], city, TEAM_STRING_SIZE) == 0 &&
           std::strncmp(team.strings[TS_NICKNAME], nickname, TEAM_STRING_SIZE) == 0;
}

// The game puts a loaded league's clubs in name order and finds a club's
// helmet by its number there, so the league is built from the sources and
// ordered the same way, and each number takes the colours of its club.
std::vector<TEAM_ART> Team_Art(const LEAGUE_SOURCES& sources) {
    std::vector<TEAM_ART> teams(LEAGUE_TEAMS, TEAM_ART{NEUTRAL_PRIMARY, NEUTRAL_SECONDARY, QString(), true});
    Build_League(sources, 0);
    Sort_Teams_By_Name();
    for (int t = 0; t < LEAGUE_TEAMS; ++t) {
        if (!Valid_Team(t)) continue;
        const auto source = std::find_if(sources.teams.begin(), sources.teams.end(),
                                         [t](const SOURCE_TEAM& s) { return Is_Source_Team(t, s); });
        if (source == sources.teams.end()) continue;
        TEAM_ART& art = teams[static_cast<std::size_t>(t)];
        art.primary = From_Hex(source->colours[0], NEUTRAL_PRIMARY);
        art.secondary = From_Hex(source->colours[1], NEUTRAL_SECONDARY);
        art.letter = QString::fromStdString(source->nickname).left(1).toUpper();
        art.bNeutral = false;
    }
    Clear_Universe();
    return teams;
}

} // namespace

int main(int argc, char** argv) {
    CLI::App app{"Football Brixo 2003 picture generator"};
    std::string dataFolder;
    std::string outFolder;
    std::string builtinFolder;
    std::string only;
    std::string checkFolder;
    app.add_option("--data", dataFolder,
                   "Folder holding league/teams.csv (default: the installed data folder)");
    app.add_option("--out", outFolder, "Data folder to write the pictures into");
    app.add_option("--builtins", builtinFolder, "Write only the two built-in pictures, into this folder");
    app.add_option("--only", only, "Write only the files whose names start with this");
    app.add_option("--check", checkFolder, "Check the sounds and the video under this data folder");
    CLI11_PARSE(app, argc, argv);
    const int modes = int{!outFolder.empty()} + int{!builtinFolder.empty()} + int{!checkFolder.empty()};
    if (modes != 1) {
        std::fprintf(stderr, "brixo-art: give one of --out, --builtins and --check\n");
        return 2;
    }
    if (!checkFolder.empty()) {
        const int faults = Check_Media(checkFolder);
        if (faults) std::fprintf(stderr, "brixo-art: %d faults\n", faults);
        return faults ? 1 : 0;
    }

    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    Headless_Platform platform;
    platform.Set_Echo(true);
    Set_Platform(&platform);

    const auto start = std::chrono::steady_clock::now();
    ART_OUTPUT out;
    out.only = only;
    if (!builtinFolder.empty()) {
        out.folder = builtinFolder;
        Make_Builtin_Pictures(out);
    } else {
        if (!dataFolder.empty()) Set_Data_Folder(dataFolder);
        LEAGUE_SOURCES sources;
        std::string error;
        if (!Read_League_Sources(sources, error)) {
            std::fprintf(stderr, "brixo-art: %s\n", error.c_str());
            return 1;
        }
        out.folder = outFolder;
        // The video first: it is the longest to make.
        Make_Intro_Video(out);
        Make_Sounds(out);
        Make_News_Pages(out);
        Make_Helmets(out, Team_Art(sources));
        Make_Manager_Faces(out);
        Make_Dialog_Pictures(out);
        Make_Brand_Pictures(out);
    }
    Write_Files(out, static_cast<int>(std::min(8u, std::max(1u, std::thread::hardware_concurrency()))));
    const auto ms =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start)
            .count();
    for (const std::string& name : out.failed)
        std::fprintf(stderr, "brixo-art: could not write %s\n", name.c_str());
    std::printf("brixo-art: %zu files in %lld ms\n", out.written.size(), static_cast<long long>(ms));
    Set_Platform(nullptr);
    return out.failed.empty() ? 0 : 1;
}
