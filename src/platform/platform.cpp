/*
 * Holds the process-wide back end pointer and the game and data folders, and resolves file names
 * against them. A back end must be set before Platform() is called. The game folder is the current
 * directory until set, while the data folder is searched for on first use. The globals have no
 * locking.
 */
#include "platform/platform.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>

namespace {

// Not owned: whoever installs the back end keeps it alive while it is set and destroys it.
Platform_Backend* g_pBackend = nullptr;
std::filesystem::path g_GameFolder = ".";
std::filesystem::path g_DataFolder; // empty until set or located
const auto g_StartTime = std::chrono::steady_clock::now();

// Separators are converted before the test for an absolute path; an absolute name ignores the
// folder.
std::filesystem::path Under(const std::filesystem::path& folder, const std::string& name) {
    std::filesystem::path p = Portable_Path(name);
    return p.is_absolute() ? p : folder / p;
}

} // namespace

int64_t Platform_Backend::Seconds_Since_1970() {
    return std::chrono::duration_cast<std::chrono::seconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

int64_t Platform_Backend::Milliseconds_Since_Start() {
    // The steady clock keeps this from jumping when the system time is changed.
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() -
                                                                 g_StartTime)
        .count();
}

Platform_Backend& Platform() {
    if (!g_pBackend) {
        std::fputs("brixo: no platform back end is installed\n", stderr);
        std::abort();
    }
    return *g_pBackend;
}

// Unlike Platform(), this may return nullptr, so a caller can test for a back end without
// aborting.
Platform_Backend* Installed_Platform() {
    return g_pBackend;
}

void Set_Platform(Platform_Backend* pBackend) {
    g_pBackend = pBackend;
}

std::filesystem::path Default_Game_Folder() {
    const char* data = std::getenv("XDG_DATA_HOME");
    // A variable set to an empty string counts as unset.
    if (data && *data) return std::filesystem::path(data) / "brixo";
    const char* home = std::getenv("HOME");
    return std::filesystem::path(home && *home ? home : ".") / ".local" / "share" / "brixo";
}

void Set_Game_Folder(const std::filesystem::path& folder) {
    g_GameFolder = folder;
}

void Use_User_Game_Folder() {
    Set_Game_Folder(Default_Game_Folder());
    // The folder must be set first, because Game_Path resolves against it. A failure to create
    // Output is ignored here.
    std::error_code ec;
    std::filesystem::create_directories(Game_Path("Output"), ec);
}
void Set_Data_Folder(const std::filesystem::path& folder) {
    g_DataFolder = folder;
}
const std::filesystem::path& Game_Folder() {
    return g_GameFolder;
}
const std::filesystem::path& Data_Folder() {
    // The search result is kept, so later calls do not look again unless the folder is set to an
    // empty path.
    if (g_DataFolder.empty()) g_DataFolder = Find_Data_Folder(Program_Folder());
    return g_DataFolder;
}

std::filesystem::path Find_Data_Folder(const std::filesystem::path& exeFolder) {
    namespace fs = std::filesystem;
    std::error_code ec;
    fs::path dir = exeFolder;
    // Tries the program's folder and up to two parents: from /a/b/c it looks in /a/b/c, /a/b and
    // /a. The root is its own parent, which ends the loop early.
    for (int up = 0; up < 3 && !dir.empty(); ++up) {
        if (fs::is_regular_file(dir / "data" / "Universe.dat", ec)) return dir / "data";
        fs::path parent = dir.parent_path();
        if (parent == dir) break;
        dir = parent;
    }
    // A program in /usr/bin is matched with a folder under /usr/share.
    fs::path relocated = exeFolder.parent_path() / "share" / "brixo";
    if (fs::is_directory(relocated, ec)) return relocated;
    fs::path configured = BRIXO_INSTALL_DATA_DIR;
    if (fs::is_directory(configured, ec)) return configured;
    return ".";
}

std::filesystem::path Program_Folder() {
    std::error_code ec;
    // Relies on Linux's /proc; if the link cannot be read, the current directory stands in.
    std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::filesystem::path(".") : exe.parent_path();
}

std::filesystem::path Portable_Path(const std::string& name) {
    std::string s = name;
    for (char& c : s) {
        if (c == '\\') c = '/';
    }
    return std::filesystem::path(s);
}

std::filesystem::path Game_Path(const std::string& name) {
    return Under(g_GameFolder, name);
}
std::filesystem::path Data_Path(const std::string& name) {
    return Under(Data_Folder(), name);
}
