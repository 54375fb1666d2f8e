#pragma once
// Runs a program of the build (or any program) and collects its exit status and both
// output streams, for tests of the command-line tools.
#include <string>
#include <vector>

namespace zep::test {

struct ToolRun {
    int status = -1;  // exit status; -1 when it could not run or was killed
    std::string out;
    std::string err;
};

// argv[0] is a path; the program runs in `directory` when one is given.
ToolRun runTool(const std::vector<std::string>& argv, const std::string& directory = "");

// A fresh directory under the system's temporary folder, removed with its contents
// when the object goes.
class TempDir {
  public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::string& path() const { return path_; }
    std::string file(const std::string& name) const { return path_ + "/" + name; }

  private:
    std::string path_;
};

std::string readFile(const std::string& path);

}  // namespace zep::test
