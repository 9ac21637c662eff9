// Replaces a file so that a failure at any point leaves the previous file as it
// was: the bytes go to a temporary file in the same folder, which is flushed to
// disk and renamed over the target only when everything has been written.
#pragma once

#include <cstddef>
#include <filesystem>

class Atomic_File_Writer {
  public:
    Atomic_File_Writer() = default;
    ~Atomic_File_Writer() { Discard(); }
    Atomic_File_Writer(const Atomic_File_Writer&) = delete;
    Atomic_File_Writer& operator=(const Atomic_File_Writer&) = delete;

    // Creates the temporary file beside the target; false when it cannot be created.
    bool Open(const std::filesystem::path& target);
    bool Write(const void* data, std::size_t n);
    // Flushes, closes and renames over the target; on failure the temporary
    // file is removed and the target is untouched.
    bool Commit();
    // Closes and removes the temporary file (nothing happens after a Commit).
    void Discard();

  private:
    std::filesystem::path m_Target;
    std::filesystem::path m_Temporary;
    int m_Fd = -1;
};

// Test seam: operation n (0-based, counted from this call: every Write, then the
// flush, the close and the rename of a Commit) fails as if the disk had
// refused it; -1 makes none fail.
void Set_File_Fault(int nOperation);
// The operations counted since the last Set_File_Fault.
int File_Operations_Counted();
