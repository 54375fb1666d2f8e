/*
 * Implements the FileSystem interface with POSIX calls, plus the path and whole-file helpers the
 * rest of the program uses. Each path operation of PosixFileSystem first turns backslashes into
 * slashes with nativePath, then runs resolveCase, which changes only those components that do not
 * exist as spelled, by scanning their folder without regard to case. An opened descriptor is owned
 * by a PosixFile, which closes it on destruction and retries interrupted reads and writes until
 * every byte has moved. writeWholeFileAtomically combines open, sync and rename to replace a file
 * in one step, and removes its temporary file when any step fails.
 */
#include "dbf/file_system.h"

#include <dirent.h>
#include <fcntl.h>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

namespace zep {
namespace {

class PosixFile final : public File {
public:
    explicit PosixFile(int fd) : fd_(fd) {}
    ~PosixFile() override { ::close(fd_); }

    // pread may return fewer bytes than asked, so the loop goes on from where it stopped. A zero
    // return means end of file, which is the only way the count can come back short.
    long long readAt(std::uint64_t offset, void* buf, std::size_t n) override {
        std::size_t done = 0;
        while (done < n) {
            ssize_t r = ::pread(fd_, static_cast<char*>(buf) + done, n - done,
                                static_cast<off_t>(offset + done));
            if (r < 0) {
                if (errno == EINTR) continue;
                return -1;
            }
            if (r == 0) break;
            done += static_cast<std::size_t>(r);
        }
        return static_cast<long long>(done);
    }

    bool writeAt(std::uint64_t offset, const void* buf, std::size_t n) override {
        std::size_t done = 0;
        // pwrite may also write only part of the buffer; the loop resumes at offset + done until
        // all n bytes are out.
        while (done < n) {
            ssize_t r = ::pwrite(fd_, static_cast<const char*>(buf) + done, n - done,
                                 static_cast<off_t>(offset + done));
            if (r < 0) {
                if (errno == EINTR) continue;
                return false;
            }
            done += static_cast<std::size_t>(r);
        }
        return true;
    }

    long long size() override {
        struct stat st;
        if (::fstat(fd_, &st) != 0) return -1;
        return static_cast<long long>(st.st_size);
    }

    bool truncate(std::uint64_t size) override {
        return ::ftruncate(fd_, static_cast<off_t>(size)) == 0;
    }

    bool sync() override { return ::fsync(fd_) == 0; }

private:
    int fd_;
};

bool statPath(const std::string& p, struct stat& st) { return ::stat(p.c_str(), &st) == 0; }

std::string parentOf(const std::string& p) {
    auto slash = p.find_last_of('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return p.substr(0, slash);
}

// The path as it exists on disk: each component that does not exist as spelled is
// looked up in its folder without regard to case. A component with no match (or
// more than one) is left as given, so a new file is created with the given name.
std::string resolveCase(const std::string& native) {
    struct stat st;
    // Fast path: an empty path or one that already exists is returned as given, without scanning
    // any folder.
    if (native.empty() || statPath(native, st)) return native;
    std::string resolved;
    std::size_t pos = 0;
    // An absolute path keeps its root, and while resolved is "/" candidates are built as "/part",
    // so no double slash is formed.
    if (native[0] == '/') {
        resolved = "/";
        pos = 1;
    }
    // The `<=` lets the text after the last slash be handled as a component too. For "a/b" the
    // parts are "a" and then "b", after which pos is 4, past the size of 3.
    while (pos <= native.size()) {
        std::size_t next = native.find('/', pos);
        if (next == std::string::npos) next = native.size();
        std::string part = native.substr(pos, next - pos);
        pos = next + 1;
        // Doubled or trailing slashes produce empty parts, which are skipped.
        if (part.empty()) continue;
        std::string candidate = resolved.empty() || resolved == "/" ? resolved + part
                                                                    : resolved + "/" + part;
        // "." and ".." are never looked up by case. A component that exists as spelled is kept as
        // it is.
        if (!statPath(candidate, st) && part != "." && part != "..") {
            // A relative path with nothing resolved yet is looked up in the current directory.
            std::string dir = resolved.empty() ? "." : resolved;
            if (DIR* d = ::opendir(dir.c_str())) {
                std::string match;
                int matches = 0;
                while (dirent* e = ::readdir(d)) {
                    if (::strcasecmp(e->d_name, part.c_str()) == 0) {
                        match = e->d_name;
                        ++matches;
                    }
                }
                ::closedir(d);
                // If a folder holds both "Data.DBF" and "DATA.dbf", a request for "data.dbf"
                // matches twice, so the name stays as given.
                if (matches == 1) {
                    candidate = resolved.empty() || resolved == "/" ? resolved + match
                                                                    : resolved + "/" + match;
                }
            }
        }
        resolved = candidate;
    }
    return resolved;
}

class PosixFileSystem final : public FileSystem {
public:
    std::unique_ptr<File> open(const std::string& path, OpenMode mode) override {
        // Resolution runs before the flags take effect, so Create with O_TRUNC empties an existing
        // file whose name differs only in case, instead of adding a second file beside it.
        std::string p = resolveCase(nativePath(path));
        int flags = O_CLOEXEC;
        switch (mode) {
            case OpenMode::Read: flags |= O_RDONLY; break;
            case OpenMode::ReadWrite: flags |= O_RDWR; break;
            case OpenMode::Create: flags |= O_RDWR | O_CREAT | O_TRUNC; break;
            case OpenMode::Append: flags |= O_RDWR | O_CREAT; break;
        }
        // The 0644 mode only matters when O_CREAT actually creates the file.
        int fd = ::open(p.c_str(), flags, 0644);
        if (fd < 0) return nullptr;
        struct stat st;
        // open() can succeed on a directory in read-only mode. fstat rejects it, so the caller
        // gets nullptr, as for any other file that cannot be opened.
        if (::fstat(fd, &st) != 0 || S_ISDIR(st.st_mode)) {
            ::close(fd);
            return nullptr;
        }
        return std::make_unique<PosixFile>(fd);
    }

    bool exists(const std::string& path) override {
        struct stat st;
        return statPath(resolveCase(nativePath(path)), st);
    }

    bool isDirectory(const std::string& path) override {
        struct stat st;
        return statPath(resolveCase(nativePath(path)), st) && S_ISDIR(st.st_mode);
    }

    bool makeDirectory(const std::string& path) override {
        // Trailing slashes are dropped so that parentOf sees the last real component; the size
        // check keeps "/" itself intact.
        std::string p = resolveCase(nativePath(path));
        while (p.size() > 1 && p.back() == '/') p.pop_back();
        if (isDirectory(p)) return true;
        std::string parent = parentOf(p);
        // Missing parents are created first, by recursion. The recursion ends at "/" or "."
        // because parentOf returns those unchanged.
        if (parent != p && !isDirectory(parent) && !makeDirectory(parent)) return false;
        // mkdir can fail because another process has just created the same folder; checking
        // isDirectory afterwards still reports success in that case.
        return ::mkdir(p.c_str(), 0755) == 0 || isDirectory(p);
    }

    bool remove(const std::string& path) override {
        return ::unlink(resolveCase(nativePath(path)).c_str()) == 0;
    }

    bool rename(const std::string& from, const std::string& to) override {
        return ::rename(resolveCase(nativePath(from)).c_str(),
                        resolveCase(nativePath(to)).c_str()) == 0;
    }

    std::vector<std::string> list(const std::string& dir) override {
        std::vector<std::string> names;
        if (DIR* d = ::opendir(resolveCase(nativePath(dir)).c_str())) {
            while (dirent* e = ::readdir(d)) {
                std::string n = e->d_name;
                if (n != "." && n != "..") names.push_back(n);
            }
            ::closedir(d);
        }
        // readdir returns entries in no fixed order; sorting them gives callers a stable one.
        std::sort(names.begin(), names.end());
        return names;
    }
};

}  // namespace

FileSystem& realFileSystem() {
    static PosixFileSystem fs;
    return fs;
}

// For example, "save\\\\T.DBF" (two backslashes) becomes "save/T.DBF". Every run of separators
// collapses into one slash, including a leading one.
std::string nativePath(const std::string& path) {
    std::string out;
    out.reserve(path.size());
    for (char c : path) {
        char s = c == '\\' ? '/' : c;
        if (s == '/' && !out.empty() && out.back() == '/') continue;
        out += s;
    }
    return out;
}

bool readWholeFile(FileSystem& fs, const std::string& path, std::string& out) {
    auto f = fs.open(path, OpenMode::Read);
    if (!f) return false;
    // The buffer is sized from the size reported before the read. If the file shrinks meanwhile,
    // the resize below trims the string to the bytes actually read; bytes added after the size was
    // taken are not read.
    long long n = f->size();
    if (n < 0) return false;
    out.assign(static_cast<std::size_t>(n), '\0');
    long long r = f->readAt(0, out.data(), out.size());
    if (r < 0) return false;
    out.resize(static_cast<std::size_t>(r));
    return true;
}

bool writeWholeFileAtomically(FileSystem& fs, const std::string& path, const std::string& bytes) {
    // The temporary file sits in the same folder as the target, so the rename stays within one
    // directory.
    std::string tmp = path + ".tmp";
    {
        auto f = fs.open(tmp, OpenMode::Create);
        if (!f) return false;
        // The sync runs before the rename, so the new name never points at bytes that are not yet
        // durable.
        if (!f->writeAt(0, bytes.data(), bytes.size()) || !f->sync()) {
            // The descriptor is closed before the temporary file is unlinked.
            f.reset();
            fs.remove(tmp);
            return false;
        }
    }
    if (!fs.rename(tmp, path)) {
        fs.remove(tmp);
        return false;
    }
    return true;
}

}  // namespace zep
