// The pictures, sounds and video of the game and where they go: each maker
// makes one family of files and hands them to the output, which writes them
// under the data folder by their names ("News/Standing.jpg",
// "sound/button.wav", exactly as the program asks for them, with forward
// slashes).
#pragma once

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <cstdint>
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

// One file to make and write under the output folder.
struct ART_TASK {
    std::string name;
    std::function<bool(const std::filesystem::path&)> write;
};

struct ART_OUTPUT {
    std::filesystem::path folder;
    std::string only; // when not empty, only names starting with it are made
    std::vector<ART_TASK> tasks;
    std::vector<std::string> written;
    std::vector<std::string> failed;
};

// Queue a file (unless the output leaves it out); the makers only queue. A
// picture is written as JPEG (names ending in ".jpg") or PNG (".png"); any
// other file as the bytes its maker returns.
void Add_Picture(ART_OUTPUT& out, const std::string& name, std::function<QImage()> draw, int quality = 90);
void Add_File(ART_OUTPUT& out, const std::string& name, std::function<std::vector<uint8_t>()> make);
// Makes the queued files on a few threads and writes them under the output
// folder.
void Write_Files(ART_OUTPUT& out, int threads);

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
// The publisher's emblem (a gold ring round a football, a red banner with
// the name) of the given radius, and the game's title in chrome and gold
// fitted into a box: the marks of the splash, the logo and the intro.
void Draw_Brixo_Emblem(QPainter& p, QPointF centre, double radius);
void Draw_Game_Title(QPainter& p, const QRectF& box);

// The splash, the icon and the cursors.
void Make_Brand_Pictures(ART_OUTPUT& out);
// "SportsBrixoLogo.jpg" and "SportsBrixoLogoPattern.jpg", built into the program.
void Make_Builtin_Pictures(ART_OUTPUT& out);
