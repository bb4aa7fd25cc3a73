#pragma once
// Runs the real `tallstack` binary as a child process with a given standard input and
// collects what it printed, for tests of the command line and of scripted runs.
#include <fcntl.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

struct TallstackRun {
    int status = -1;  // exit status, or -1 when it did not exit normally
    bool timedOut = false;  // killed at the run's time limit
    std::string out, err;

    std::vector<std::string> outLines() const { return lines(out); }
    std::vector<std::string> errLines() const { return lines(err); }
    static std::vector<std::string> lines(const std::string& text) {
        std::vector<std::string> v;
        std::istringstream in(text);
        for (std::string l; std::getline(in, l);) v.push_back(l);
        return v;
    }
};

// A fresh folder under the system's temporary folder, removed with the object.
class TempFolder {
public:
    TempFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "tallstack-test-XXXXXX").string();
        if (::mkdtemp(pattern.data())) path_ = pattern;
    }
    ~TempFolder() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    const std::filesystem::path& path() const { return path_; }
    std::string file(const std::string& name) const { return (path_ / name).string(); }
    std::string write(const std::string& name, const std::string& text) const {
        std::ofstream(file(name), std::ios::binary) << text;
        return file(name);
    }
    std::string read(const std::string& name) const {
        std::ifstream in(file(name), std::ios::binary);
        std::ostringstream s;
        s << in.rdbuf();
        return s.str();
    }

private:
    std::filesystem::path path_;
};

// Runs TALLSTACK_BINARY with `args`; `input` goes to its standard input; `unsetEnv`
// names variables the child runs without (e.g. DISPLAY). A run still going after
// `timeoutSeconds` (0: no limit) is killed, for tests of what must not hang.
inline TallstackRun runTallstack(const std::vector<std::string>& args, const std::string& input = "",
                                 const std::vector<std::string>& unsetEnv = {}, int timeoutSeconds = 0) {
    TempFolder io;
    const std::string in = io.write("stdin", input), out = io.file("stdout"), err = io.file("stderr");
    const pid_t pid = ::fork();
    if (pid == 0) {
        const int fin = ::open(in.c_str(), O_RDONLY);
        const int fout = ::open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        const int ferr = ::open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        ::dup2(fin, 0);
        ::dup2(fout, 1);
        ::dup2(ferr, 2);
        for (const std::string& name : unsetEnv) ::unsetenv(name.c_str());
        std::vector<char*> argv{const_cast<char*>(TALLSTACK_BINARY)};
        for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        ::execv(TALLSTACK_BINARY, argv.data());
        ::_exit(127);
    }
    TallstackRun run;
    int status = 0;
    for (int waited = 0; timeoutSeconds > 0 && ::waitpid(pid, &status, WNOHANG) == 0; waited += 10) {
        if (waited >= timeoutSeconds * 1000) {
            ::kill(pid, SIGKILL);
            run.timedOut = true;
            break;
        }
        ::usleep(10000);
    }
    if (timeoutSeconds == 0 || run.timedOut) ::waitpid(pid, &status, 0);
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    run.out = io.read("stdout");
    run.err = io.read("stderr");
    return run;
}
