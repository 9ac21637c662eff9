// Replaces a file so that a failure at any point leaves the previous file as it
// was: the bytes go to a temporary file of its own in the same folder, which
// is flushed to disk and renamed over the target only when everything has
// been written. Each writer has a temporary name no other writer uses, so two
// programs saving the same name at once leave one complete file or the
// other, never a mixture, and no file of the user's is taken for a temporary.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <vector>

// Why a target was refused before anything was written.
enum FILE_REFUSAL : int {
    REFUSAL_NONE = 0,      // not refused (the temporary file could not be created, or it was)
    REFUSAL_READ_ONLY = 1, // the file exists and may not be written
    REFUSAL_NOT_A_FILE = 2 // the name is a folder, a pipe or a device
};

class Atomic_File_Writer {
  public:
    Atomic_File_Writer() = default;
    ~Atomic_File_Writer() { Discard(); }
    Atomic_File_Writer(const Atomic_File_Writer&) = delete;
    Atomic_File_Writer& operator=(const Atomic_File_Writer&) = delete;

    // Creates the temporary file beside the target; false when the target is
    // refused (Refusal() says why) or the temporary file cannot be created.
    // A target that is a symbolic link is followed: the file it leads to is
    // replaced and the link stays. A replaced file keeps its permission bits.
    bool Open(const std::filesystem::path& target);
    bool Write(const void* data, std::size_t n);
    // Flushes, closes and renames over the target; on failure the temporary
    // file is removed and the target is untouched.
    bool Commit();
    // Closes and removes the temporary file (nothing happens after a Commit).
    void Discard();
    // Whether a temporary file is open (between Open and Commit or Discard).
    bool Is_Open() const { return m_Fd >= 0; }
    FILE_REFUSAL Refusal() const { return m_Refusal; }

  private:
    std::filesystem::path m_Target;
    std::filesystem::path m_Temporary;
    int m_Fd = -1;
    FILE_REFUSAL m_Refusal = REFUSAL_NONE;
};

// Reading a file that must be a regular file: it is opened without blocking
// and refused before a byte is read when it is anything else, so that a name
// given for a game file can never make the program wait for ever on a pipe
// or a device.
enum FILE_READ_RESULT : int { FILE_READ_OK, FILE_CANNOT_OPEN, FILE_NOT_REGULAR, FILE_NO_MEMORY };
// Reads at most limit bytes from the start of the file into bytes.
FILE_READ_RESULT Read_Regular_File(const std::filesystem::path& path, std::size_t limit,
                                   std::vector<uint8_t>& bytes);

// Test seam: operation n (0-based, counted from this call: every Write, then the
// flush, the close and the rename of a Commit) fails as if the disk had
// refused it; -1 makes none fail.
void Set_File_Fault(int nOperation);
// The operations counted since the last Set_File_Fault.
int File_Operations_Counted();
