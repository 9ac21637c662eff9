/*
 * Asks for a folder in a modal chooser that opens at the given start, and returns nullopt when the
 * user cancels.
 */
#include "platform/qt/qt_platform.h"
#include "platform/qt/qt_support.h"

#include <QFile>
#include <QFileDialog>

std::optional<std::filesystem::path> Qt_Platform::Choose_Folder(const std::string& title,
                                                                const std::filesystem::path& start) {
    Flash_If_Background();
    // File names are the system's bytes, not the game's text.
    const QString folder = QFileDialog::getExistingDirectory(Dialog_Parent(), To_QString(title),
                                                             QFile::decodeName(start.string().c_str()));
    Return_Focus();
    // Cancelling gives an empty string.
    if (folder.isEmpty()) return std::nullopt;
    // encodeName reverses the decodeName above, back to the system's bytes.
    return std::filesystem::path(QFile::encodeName(folder).toStdString());
}
