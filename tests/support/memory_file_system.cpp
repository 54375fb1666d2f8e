/*
 * Keeps each file as a shared Node in a map keyed by a normalized, lower-cased path, and keeps
 * directories as a set of keys. MemoryFile handles hold the Node itself, so their writes land in
 * it directly and still reach it after remove() or rename(). A handle's reads and writes first ask
 * the virtual hooks beforeRead and beforeWrite, which FailingFileSystem overrides to count calls
 * and refuse or shorten them. A Node holds two copies of its bytes: data, which reads see, and
 * synced, which sync() and setContents() update and crash() restores.
 */
#include "memory_file_system.h"

#include <algorithm>

namespace zep::test {

class MemoryFile final : public File {
  public:
    MemoryFile(MemoryFileSystem& fs, std::shared_ptr<MemoryFileSystem::Node> node, bool writable)
        : fs_(fs), node_(std::move(node)), writable_(writable) {}

    long long readAt(std::uint64_t offset, void* buf, std::size_t n) override {
        // A refused read returns -1, unlike a read at or past the end, which returns 0.
        if (!fs_.beforeRead()) return -1;
        const std::string& d = node_->data;
        if (offset >= d.size()) return 0;
        // Reads are short near the end: 10 bytes at offset 6 of a 12-byte file give k = 6.
        std::size_t k = std::min<std::size_t>(n, d.size() - static_cast<std::size_t>(offset));
        std::copy_n(d.data() + offset, k, static_cast<char*>(buf));
        return static_cast<long long>(k);
    }

    bool writeAt(std::uint64_t offset, const void* buf, std::size_t n) override {
        if (!writable_) return false;
        std::size_t allowed = fs_.beforeWrite(*node_, offset, n);
        std::string& d = node_->data;
        std::size_t k = std::min(allowed, n);
        if (k > 0) {
            // Writing past the end fills the gap with zero bytes: 4 bytes at offset 10 of an
            // 8-byte file give 14 bytes, with bytes 8 and 9 zero.
            if (d.size() < offset + k) d.resize(static_cast<std::size_t>(offset + k), '\0');
            std::copy_n(static_cast<const char*>(buf), k, d.data() + offset);
        }
        return k == n;
    }

    long long size() override { return static_cast<long long>(node_->data.size()); }

    bool truncate(std::uint64_t size) override {
        if (!writable_) return false;
        node_->data.resize(static_cast<std::size_t>(size), '\0');
        return true;
    }

    bool sync() override {
        node_->synced = node_->data;
        return true;
    }

  private:
    MemoryFileSystem& fs_;
    std::shared_ptr<MemoryFileSystem::Node> node_;
    bool writable_;
};

std::string MemoryFileSystem::key(const std::string& path) {
    // Example: "./Data/ZEP.DBF/" becomes "data/zep.dbf" after nativePath, so every spelling of one
    // file shares one map entry.
    std::string p = nativePath(path);
    while (p.size() > 1 && p.back() == '/') p.pop_back();
    while (p.rfind("./", 0) == 0) p.erase(0, 2);
    if (p == ".") p.clear();
    for (char& c : p) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return p;
}

std::string MemoryFileSystem::parentKey(const std::string& k) {
    // "data/zep.dbf" gives "data", "zep.dbf" gives "" and "/zep.dbf" gives "/", so every key has a
    // parent that dirExists can test.
    auto slash = k.find_last_of('/');
    if (slash == std::string::npos) return "";
    if (slash == 0) return "/";
    return k.substr(0, slash);
}

bool MemoryFileSystem::dirExists(const std::string& k) const {
    return k.empty() || k == "/" || dirs_.count(k) > 0;
}

std::unique_ptr<File> MemoryFileSystem::open(const std::string& path, OpenMode mode) {
    std::string k = key(path);
    auto it = files_.find(k);
    bool writing = mode != OpenMode::Read;
    if (writing && !allowOpenForWriting()) return nullptr;
    if (it == files_.end()) {
        // Only the remaining modes create a file, and only where no directory has the same key and
        // the parent directory exists.
        if (mode == OpenMode::Read || mode == OpenMode::ReadWrite) return nullptr;
        if (dirs_.count(k) || !dirExists(parentKey(k))) return nullptr;
        auto node = std::make_shared<Node>();
        node->name = path;
        it = files_.emplace(k, std::move(node)).first;
    } else if (mode == OpenMode::Create) {
        // Create empties the current bytes but leaves synced, so a crash() before the next sync
        // brings the old contents back.
        it->second->data.clear();
    }
    return std::make_unique<MemoryFile>(*this, it->second, writing);
}

bool MemoryFileSystem::exists(const std::string& path) {
    std::string k = key(path);
    return files_.count(k) > 0 || dirExists(k);
}

bool MemoryFileSystem::isDirectory(const std::string& path) {
    return dirExists(key(path));
}

bool MemoryFileSystem::makeDirectory(const std::string& path) {
    std::string k = key(path);
    if (files_.count(k)) return false;
    // Creates every missing ancestor: for "a/b/c" with none present the loop inserts "a/b/c",
    // "a/b" and "a", then stops at "".
    for (std::string p = k; !dirExists(p); p = parentKey(p)) {
        if (files_.count(p)) return false;
        dirs_.insert(p);
    }
    return true;
}

bool MemoryFileSystem::remove(const std::string& path) {
    if (!allowOpenForWriting()) return false;
    // Handles already open keep their shared Node, so they can still read and write it after it
    // leaves the map.
    return files_.erase(key(path)) > 0;
}

bool MemoryFileSystem::rename(const std::string& from, const std::string& to) {
    if (!allowOpenForWriting()) return false;
    auto it = files_.find(key(from));
    std::string k = key(to);
    // A file already at the destination is replaced; the source Node itself moves, so its open
    // handles follow it.
    if (it == files_.end() || !dirExists(parentKey(k))) return false;
    auto node = it->second;
    files_.erase(it);
    node->name = to;
    files_[k] = node;
    return true;
}

std::vector<std::string> MemoryFileSystem::list(const std::string& dir) {
    std::string k = key(dir);
    std::vector<std::string> names;
    if (!dirExists(k)) return names;
    auto baseName = [](const std::string& p) {
        auto slash = nativePath(p).find_last_of('/');
        return slash == std::string::npos ? nativePath(p) : nativePath(p).substr(slash + 1);
    };
    // Files are listed in the case they were created with, directories by their lower-cased key.
    for (const auto& [fk, node] : files_) {
        if (parentKey(fk) == k) names.push_back(baseName(node->name));
    }
    for (const std::string& d : dirs_) {
        if (parentKey(d) == k) names.push_back(baseName(d));
    }
    std::sort(names.begin(), names.end());
    return names;
}

bool MemoryFileSystem::hasFile(const std::string& path) const {
    return files_.count(key(path)) > 0;
}

std::string MemoryFileSystem::contents(const std::string& path) const {
    auto it = files_.find(key(path));
    return it == files_.end() ? std::string() : it->second->data;
}

void MemoryFileSystem::setContents(const std::string& path, const std::string& bytes) {
    std::string k = key(path);
    // operator[] inserts an empty pointer for a new key, filled in below; unlike open(), no parent
    // directory is required here.
    auto& node = files_[k];
    if (!node) {
        node = std::make_shared<Node>();
        node->name = path;
    }
    node->data = bytes;
    node->synced = bytes;
}

void MemoryFileSystem::crash() {
    for (auto& [k, node] : files_) node->data = node->synced;
}

std::size_t MemoryFileSystem::beforeWrite(const Node&, std::uint64_t, std::size_t n) {
    return n;
}

std::uint64_t MemoryFileSystem::totalBytes() const {
    std::uint64_t total = 0;
    for (const auto& [k, node] : files_) total += node->data.size();
    return total;
}

std::size_t FailingFileSystem::beforeWrite(const Node& node, std::uint64_t offset, std::size_t n) {
    // Counted before any check, so refused writes, read-only ones included, still move toward
    // failWriteAt.
    ++writes;
    if (readOnly) return 0;
    if (failWriteAt > 0 && writes == failWriteAt) return 0;
    if (capacity < 0) return n;
    std::uint64_t end = offset + n;
    std::uint64_t growth = end > node.data.size() ? end - node.data.size() : 0;
    std::uint64_t total = totalBytes();
    auto cap = static_cast<std::uint64_t>(capacity);
    if (total + growth <= cap) return n;
    // Only the bytes that fit: those over existing data plus the free room.
    std::uint64_t free = cap > total ? cap - total : 0;
    std::uint64_t inPlace = offset < node.data.size() ? node.data.size() - offset : 0;
    // Example: capacity 100 with 90 used and a 20-byte file, writing 20 bytes at offset 15: growth
    // 15 exceeds the 10 free, so 5 in place plus 10 free allow 15.
    return static_cast<std::size_t>(std::min<std::uint64_t>(n, inPlace + free));
}

bool FailingFileSystem::beforeRead() {
    ++reads;
    return !(failReadAt > 0 && reads == failReadAt);
}

}  // namespace zep::test
