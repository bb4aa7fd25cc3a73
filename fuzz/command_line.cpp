// The binary's command line, arguments split at NUL bytes: a line that is refused gets exactly
// one line on standard error and exit status 2, whatever the arguments hold.
#include <unistd.h>

#include <cstdio>

#include "app/AppMain.h"
#include "app/AppOptions.h"
#include "fuzz/FuzzSupport.h"

namespace {

// What runApp writes to standard error for `args`, and its status.
std::string refusal(const std::vector<std::string>& args, int& status) {
    std::vector<char*> argv{const_cast<char*>("tallstack")};
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    std::FILE* capture = std::tmpfile();
    std::fflush(stderr);
    const int saved = dup(2);
    dup2(fileno(capture), 2);
    status = runApp(static_cast<int>(argv.size() - 1), argv.data(), AppBuild{});
    std::fflush(stderr);
    dup2(saved, 2);
    close(saved);
    std::string out;
    std::rewind(capture);
    for (int c; (c = std::fgetc(capture)) != EOF;) out += static_cast<char>(c);
    std::fclose(capture);
    return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::vector<std::string> args(1);
    for (const char c : fuzz::asText(data, size)) {
        if (c == '\0') args.emplace_back();
        else args.back() += c;
    }
    if (args.size() > 32) return 0;
    AppOptions options;
    std::string error;
    if (parseAppOptions(args, options, error)) return 0;
    fuzz::check(!error.empty(), "a refused command line without a reason");
    int status = 0;
    const std::string printed = refusal(args, status);
    fuzz::check(status == 2, "a refused command line exits with " + std::to_string(status));
    const size_t newline = printed.find('\n');
    const bool oneLine = newline + 1 == printed.size() && printed.find('\r') == std::string::npos;
    fuzz::check(oneLine && printed.rfind("tallstack: ", 0) == 0, "the refusal is not one line:\n" + printed);
    return 0;
}
