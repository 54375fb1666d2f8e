#pragma once
// The file system as the rest of the program sees it: every table, memo, result,
// log and settings file is opened through a FileSystem that the caller passes in,
// so that tests can put an in-memory one, a full disk or a failing write there.
//
// Paths are the program's own (UTF-8), built the way the system builds them: a save
// directory, a backslash and a file name, possibly with two backslashes in a row.
// The real file system turns them into native paths (nativePath) and, because the
// system comes from a platform whose file names ignore case, opening or testing a
// file whose exact name does not exist finds the one entry of its folder that
// matches without regard to case. A new file is created with the name as given.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace zep {

class File {
public:
    virtual ~File() = default;
    // Reads up to n bytes at offset. Returns the number read (less than n only at the
    // end of the file), or -1 when the read failed.
    virtual long long readAt(std::uint64_t offset, void* buf, std::size_t n) = 0;
    // Writes all n bytes at offset, growing the file as needed. False on failure
    // (no space, read-only, an I/O error); part of the bytes may have been written.
    virtual bool writeAt(std::uint64_t offset, const void* buf, std::size_t n) = 0;
    // Current size in bytes, or -1 on failure.
    virtual long long size() = 0;
    virtual bool truncate(std::uint64_t size) = 0;
    // Makes everything written so far durable.
    virtual bool sync() = 0;
};

enum class OpenMode {
    Read,       // an existing file, read only
    ReadWrite,  // an existing file, read and write
    Create,     // a new empty file for read and write, replacing any file of that name
    Append,     // an existing file or a new one; writes go where the caller puts them
};

class FileSystem {
public:
    virtual ~FileSystem() = default;
    // nullptr when the file cannot be opened.
    virtual std::unique_ptr<File> open(const std::string& path, OpenMode mode) = 0;
    virtual bool exists(const std::string& path) = 0;  // a file or a directory
    virtual bool isDirectory(const std::string& path) = 0;
    // Creates the directory and any missing parents; true when it exists afterwards.
    virtual bool makeDirectory(const std::string& path) = 0;
    virtual bool remove(const std::string& path) = 0;
    // Replaces `to` by `from` in one step, so a reader sees the old or the new file,
    // never half of one. This is how settings files are rewritten.
    virtual bool rename(const std::string& from, const std::string& to) = 0;
    // Names of the entries of a directory, sorted; empty when it cannot be read.
    virtual std::vector<std::string> list(const std::string& dir) = 0;
};

// The machine's file system.
FileSystem& realFileSystem();

// Backslashes become the platform's separator; doubled separators are harmless.
std::string nativePath(const std::string& path);

// Reads a whole (small) file: structure, settings and script files. False when it
// cannot be opened or read.
bool readWholeFile(FileSystem& fs, const std::string& path, std::string& out);

// Writes a whole (small) file so that a crash in the middle leaves either the old
// file or the new one: a temporary file beside it, synced, then renamed over it.
bool writeWholeFileAtomically(FileSystem& fs, const std::string& path, const std::string& bytes);

}  // namespace zep
