// The pictures of the game and where they go: each maker draws one family
// of pictures and hands them to the output, which writes them under the data
// folder by their names ("News/Standing.jpg", exactly as the program asks
// for them, with forward slashes).
#pragma once

#include <QColor>
#include <QImage>
#include <QString>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

// The managers' faces: 36, and 36 more for their successors.
inline constexpr int MANAGER_FACES = 72;

// Full-page pictures are drawn at twice the page's size (PAGE_WIDTH x
// PAGE_HEIGHT units), so that they stay sharp in a large window.
inline constexpr double PAGE_PIXELS_PER_UNIT = 2.0;

// One picture to draw and write.
struct ART_TASK {
    std::string name;
    std::function<QImage()> draw;
    int quality = 90;
};

struct ART_OUTPUT {
    std::filesystem::path folder;
    std::string only; // when not empty, only names starting with it are made
    std::vector<ART_TASK> tasks;
    std::vector<std::string> written;
    std::vector<std::string> failed;
};

// Queues a picture (unless the output leaves it out); the makers only queue.
void Add_Picture(ART_OUTPUT& out, const std::string& name, std::function<QImage()> draw, int quality = 90);
// Draws the queued pictures on a few threads and writes them, as JPEG
// (names ending in ".jpg") or PNG (".png"), under the output folder.
void Write_Pictures(ART_OUTPUT& out, int threads);

// A team's colours and the letter on its helmet; a neutral scheme for
// team numbers the league does not use.
struct TEAM_ART {
    QColor primary;
    QColor secondary;
    QString letter;
    bool bNeutral = false;
};

void Make_News_Pages(ART_OUTPUT& out);
void Make_Helmets(ART_OUTPUT& out, const std::vector<TEAM_ART>& teams);
void Make_Manager_Faces(ART_OUTPUT& out);
void Make_Dialog_Pictures(ART_OUTPUT& out);
// The splash, the icon and the cursors.
void Make_Brand_Pictures(ART_OUTPUT& out);
// "SportsBrixoLogo.jpg" and "SportsBrixoLogoPattern.jpg", built into the program.
void Make_Builtin_Pictures(ART_OUTPUT& out);
