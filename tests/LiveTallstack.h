#pragma once
// The real `tallstack` binary as a live child process: script lines reach it as the test
// sends them and its replies come back one at a time. Between lines the game waits for
// input with every frame's store already flushed, so a test can kill it (-9) at an exact
// moment of a session and look at what the next start finds.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <vector>

class LiveTallstack {
public:
    explicit LiveTallstack(const std::vector<std::string>& args) {
        ::signal(SIGPIPE, SIG_IGN);  // a game that died shows as a failed write, not a dead test
        int in[2], out[2];
        if (::pipe(in) != 0 || ::pipe(out) != 0) throw std::runtime_error("pipe failed");
        pid_ = ::fork();
        if (pid_ == 0) {
            ::dup2(in[0], 0);
            ::dup2(out[1], 1);
            const int devnull = ::open("/dev/null", O_WRONLY);
            ::dup2(devnull, 2);  // the game's log; tallstack.log keeps it
            ::close(in[1]);
            ::close(out[0]);
            std::vector<char*> argv{const_cast<char*>(TALLSTACK_BINARY)};
            for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
            argv.push_back(nullptr);
            ::execv(TALLSTACK_BINARY, argv.data());
            ::_exit(127);
        }
        ::close(in[0]);
        ::close(out[1]);
        toChild_ = in[1];
        fromChild_ = out[0];
    }
    ~LiveTallstack() {
        kill9();
        ::close(toChild_);
        ::close(fromChild_);
    }
    LiveTallstack(const LiveTallstack&) = delete;
    LiveTallstack& operator=(const LiveTallstack&) = delete;

    void send(const std::string& lines) {
        for (size_t done = 0; done < lines.size();) {
            const ssize_t n = ::write(toChild_, lines.data() + done, lines.size() - done);
            if (n <= 0) throw std::runtime_error("the game stopped reading its script");
            done += static_cast<size_t>(n);
        }
    }

    // The next reply; throws when none comes within `seconds` of real time.
    nlohmann::json reply(int seconds = 60) {
        for (;;) {
            if (const size_t nl = buffer_.find('\n'); nl != std::string::npos) {
                const std::string line = buffer_.substr(0, nl);
                buffer_.erase(0, nl + 1);
                return nlohmann::json::parse(line);
            }
            pollfd p{fromChild_, POLLIN, 0};
            if (::poll(&p, 1, seconds * 1000) <= 0) throw std::runtime_error("no reply from the game");
            char chunk[4096];
            const ssize_t n = ::read(fromChild_, chunk, sizeof chunk);
            if (n <= 0) throw std::runtime_error("the game ended before its reply");
            buffer_.append(chunk, static_cast<size_t>(n));
        }
    }

    // Sends `lines`, which must end in one query, and returns that query's reply: by then
    // every line before it has run.
    nlohmann::json ask(const std::string& lines) {
        send(lines);
        nlohmann::json r = reply();
        if (r.is_object() && r.contains("error")) throw std::runtime_error("script error: " + r.dump());
        return r;
    }

    void kill9() {
        if (pid_ <= 0) return;
        ::kill(pid_, SIGKILL);
        ::waitpid(pid_, nullptr, 0);
        pid_ = -1;
    }

private:
    pid_t pid_ = -1;
    int toChild_ = -1, fromChild_ = -1;
    std::string buffer_;
};
