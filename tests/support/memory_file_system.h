#pragma once
// File systems for tests: MemoryFileSystem keeps every file in memory (names match
// without regard to case, backslashes and doubled separators are accepted, as on the
// real one); FailingFileSystem adds the faults of a real disk: read-only, no space,
// the N-th write or read failing, and a crash that loses what was not synced.
//
// A file is created only in an existing directory; "" (the working directory) and "/"
// always exist, others come from makeDirectory. Open handles keep their file alive
// after remove(), as on POSIX.
#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>

#include "dbf/file_system.h"

namespace zep::test {

class MemoryFileSystem : public FileSystem {
  public:
    std::unique_ptr<File> open(const std::string& path, OpenMode mode) override;
    bool exists(const std::string& path) override;
    bool isDirectory(const std::string& path) override;
    bool makeDirectory(const std::string& path) override;
    bool remove(const std::string& path) override;
    bool rename(const std::string& from, const std::string& to) override;
    std::vector<std::string> list(const std::string& dir) override;

    // Test access, bypassing every fault. contents() is empty for a missing file.
    bool hasFile(const std::string& path) const;
    std::string contents(const std::string& path) const;
    void setContents(const std::string& path, const std::string& bytes);  // also marks it synced

    // Every file goes back to what it held at its last sync (empty if never synced),
    // as after a power cut.
    void crash();

    struct Node {
        std::string name;    // the path as it was created
        std::string data;    // what a reader sees now
        std::string synced;  // what survives a crash
    };

  protected:
    // Fault hooks for FailingFileSystem. beforeWrite returns how many of the n bytes may
    // be written (n: all, fewer: those, then the write fails).
    virtual bool allowOpenForWriting() { return true; }
    virtual std::size_t beforeWrite(const Node& node, std::uint64_t offset, std::size_t n);
    virtual bool beforeRead() { return true; }
    std::uint64_t totalBytes() const;

  private:
    friend class MemoryFile;
    static std::string key(const std::string& path);
    static std::string parentKey(const std::string& key);
    bool dirExists(const std::string& key) const;

    std::map<std::string, std::shared_ptr<Node>> files_;
    std::set<std::string> dirs_;
};

class FailingFileSystem : public MemoryFileSystem {
  public:
    bool readOnly = false;    // opening for writing and every write fail, as on a read-only medium
    long long capacity = -1;  // bytes all files may hold together; -1: no limit. A write
                              // past it writes what fits and fails (a full disk).
    int failWriteAt = 0;      // the N-th write counted from now fails, writing nothing; 0: none
    int failReadAt = 0;       // the N-th read counted from now fails; 0: none
    int writes = 0;           // writes and reads seen so far (reset them with the N above)
    int reads = 0;

  protected:
    bool allowOpenForWriting() override { return !readOnly; }
    std::size_t beforeWrite(const Node& node, std::uint64_t offset, std::size_t n) override;
    bool beforeRead() override;
};

}  // namespace zep::test
