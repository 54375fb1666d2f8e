/*
 * Runs a program in a forked child whose standard output and error go to files in a private
 * temporary directory, waits for it, then reads both files back. TempDir makes that directory with
 * mkdtemp and removes it with everything in it on destruction. Each runTool call therefore gets
 * fresh files that vanish when it returns.
 */
#include "run_tool.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace zep::test {

TempDir::TempDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "zep-test-XXXXXX").string();
    // mkdtemp rewrites the XXXXXX in place, so the pattern must sit in a writable string; a test
    // cannot go on without the folder.
    if (::mkdtemp(pattern.data()) == nullptr) std::abort();
    path_ = pattern;
}

TempDir::~TempDir() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
}

std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

ToolRun runTool(const std::vector<std::string>& argv, const std::string& directory) {
    ToolRun result;
    TempDir io;
    std::string outPath = io.file("out"), errPath = io.file("err");
    pid_t pid = ::fork();
    // A failed fork returns a run with status -1 and empty outputs.
    if (pid < 0) return result;
    if (pid == 0) {
        int out = ::open(outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        int err = ::open(errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        // Status 127 marks a child that could not redirect its streams, change directory or start
        // the program; _exit skips the exit handlers copied from the parent.
        if (out < 0 || err < 0 || ::dup2(out, 1) < 0 || ::dup2(err, 2) < 0) ::_exit(127);
        if (!directory.empty() && ::chdir(directory.c_str()) != 0) ::_exit(127);
        std::vector<char*> args;
        for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
        args.push_back(nullptr);
        ::execv(args[0], args.data());
        ::_exit(127);
    }
    int status = 0;
    // A child killed by a signal leaves status at -1; the files are read only after the wait, so
    // they hold everything the child wrote.
    if (::waitpid(pid, &status, 0) == pid && WIFEXITED(status)) result.status = WEXITSTATUS(status);
    result.out = readFile(outPath);
    result.err = readFile(errPath);
    return result;
}

}  // namespace zep::test
