/*
 * Writes a file's new contents under the target's name plus ".tmp" and moves them into place by
 * rename. The order is Open, any number of Write calls, then Commit; Discard drops an unfinished
 * attempt. Write and Commit count their steps in counters shared by all writers, so a chosen step
 * can be made to fail.
 */
#include "platform/atomic_file.h"

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace {

int g_FaultAt = -1;
int g_Operations = 0;

// Counts one operation; false when the test seam makes it fail.
bool Operation_Allowed() {
    // The count starts at 0 and rises even for the failing step, so -1 never matches.
    return g_Operations++ != g_FaultAt;
}

void Sync_Folder(const std::filesystem::path& folder) {
    int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

} // namespace

void Set_File_Fault(int nOperation) {
    g_FaultAt = nOperation;
    g_Operations = 0;
}

int File_Operations_Counted() {
    return g_Operations;
}

bool Atomic_File_Writer::Open(const std::filesystem::path& target) {
    Discard();
    m_Target = target;
    m_Temporary = target;
    m_Temporary += ".tmp";
    m_Fd = ::open(m_Temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    return m_Fd >= 0;
}

bool Atomic_File_Writer::Write(const void* data, std::size_t n) {
    if (m_Fd < 0 || !Operation_Allowed()) return false;
    const auto* p = static_cast<const char*>(data);
    // One write call may take only part of the data, so the loop goes on from where it stopped; an
    // interrupted call is repeated.
    while (n > 0) {
        ssize_t written = ::write(m_Fd, p, n);
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        p += written;
        n -= static_cast<std::size_t>(written);
    }
    return true;
}

bool Atomic_File_Writer::Commit() {
    if (m_Fd < 0) return false;
    bool bOk = Operation_Allowed() && ::fsync(m_Fd) == 0;
    bool bClosed = ::close(m_Fd) == 0;
    m_Fd = -1;
    // The file is closed even after a failed flush, but a failed step ends the counting of later
    // ones.
    bOk = bOk && Operation_Allowed() && bClosed;
    bOk = bOk && Operation_Allowed() && ::rename(m_Temporary.c_str(), m_Target.c_str()) == 0;
    if (!bOk) {
        ::unlink(m_Temporary.c_str());
        m_Temporary.clear();
        return false;
    }
    // Syncing the folder makes the rename itself last through a power cut.
    Sync_Folder(m_Target.parent_path());
    m_Temporary.clear();
    return true;
}

void Atomic_File_Writer::Discard() {
    if (m_Fd >= 0) {
        ::close(m_Fd);
        m_Fd = -1;
    }
    if (!m_Temporary.empty()) {
        ::unlink(m_Temporary.c_str());
        m_Temporary.clear();
    }
}
