#include "platform/atomic_file.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <new>
#include <random>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace {

int g_FaultAt = -1;
int g_Operations = 0;

// Links followed before a name counts as a loop.
constexpr int MAX_LINK_DEPTH = 40;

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

// The file a name leads to through any symbolic links; empty for a loop or
// a link that cannot be read.
std::filesystem::path Follow_Links(std::filesystem::path path) {
    std::error_code ec;
    for (int depth = 0; depth < MAX_LINK_DEPTH; ++depth) {
        if (!std::filesystem::is_symlink(path, ec)) return path;
        std::filesystem::path link = std::filesystem::read_symlink(path, ec);
        if (ec) return {};
        path = link.is_absolute() ? link : path.parent_path() / link;
    }
    return {};
}

// A short hidden name of random letters: it fits beside a target of any
// legal length, and no two writers (threads or programs) draw the same one
// that still exists, as it is created exclusively.
std::string Temporary_Name() {
    static constexpr char LETTERS[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    thread_local std::mt19937_64 generator{std::random_device{}() ^ static_cast<uint64_t>(::getpid()) << 32};
    std::uniform_int_distribution<std::size_t> letter(0, sizeof LETTERS - 2);
    std::string name = ".brixo-";
    for (int i = 0; i < 10; ++i) name += LETTERS[letter(generator)];
    return name;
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
    m_Refusal = REFUSAL_NONE;
    m_Target = Follow_Links(target);
    if (m_Target.empty()) return false;
    struct stat existing {};
    const bool bReplacing = ::stat(m_Target.c_str(), &existing) == 0;
    if (bReplacing && !S_ISREG(existing.st_mode)) {
        m_Refusal = REFUSAL_NOT_A_FILE;
        return false;
    }
    // A file without any write permission is read-only even to a user (such
    // as root) whom the system would let write it.
    if (bReplacing &&
        ((existing.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0 || ::access(m_Target.c_str(), W_OK) != 0)) {
        m_Refusal = REFUSAL_READ_ONLY;
        return false;
    }
    for (int attempt = 0; attempt < 100 && m_Fd < 0; ++attempt) {
        std::filesystem::path temporary = m_Target.parent_path() / Temporary_Name();
        m_Fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (m_Fd >= 0) m_Temporary = temporary;
        if (m_Fd < 0 && errno != EEXIST) return false;
    }
    if (m_Fd < 0) return false;
    // The replacement keeps the permissions the user gave the file; a new
    // file has those the process's umask leaves.
    if (bReplacing) ::fchmod(m_Fd, existing.st_mode & 07777);
    return true;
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

FILE_READ_RESULT Read_Regular_File(const std::filesystem::path& path, std::size_t limit,
                                   std::vector<uint8_t>& bytes) {
    bytes.clear();
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return FILE_CANNOT_OPEN;
    struct stat info {};
    FILE_READ_RESULT result = FILE_READ_OK;
    if (::fstat(fd, &info) != 0) {
        result = FILE_CANNOT_OPEN;
    } else if (!S_ISREG(info.st_mode)) {
        result = FILE_NOT_REGULAR;
    }
    try {
        constexpr std::size_t STEP = 1 << 20;
        std::size_t size = 0;
        while (result == FILE_READ_OK && size < limit) {
            bytes.resize(std::min(limit, size + STEP));
            const ssize_t got = ::read(fd, bytes.data() + size, bytes.size() - size);
            if (got < 0 && errno == EINTR) continue;
            if (got < 0) result = FILE_CANNOT_OPEN;
            if (got <= 0) break;
            size += static_cast<std::size_t>(got);
        }
        bytes.resize(result == FILE_READ_OK ? size : 0);
    } catch (const std::bad_alloc&) {
        bytes.clear();
        result = FILE_NO_MEMORY;
    }
    ::close(fd);
    return result;
}
