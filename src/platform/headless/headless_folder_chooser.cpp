/*
 * Records each request for a folder, then hands out the queued folders first in, first out, with
 * nullopt standing for a cancelled chooser.
 */
#include "platform/headless/headless_platform.h"

std::optional<std::filesystem::path> Headless_Platform::Choose_Folder(const std::string& title,
                                                                      const std::filesystem::path& start) {
    folderChoices.push_back({title, start});
    if (m_Folders.empty()) return std::nullopt;
    std::optional<std::filesystem::path> folder = m_Folders.front();
    m_Folders.pop_front();
    return folder;
}
