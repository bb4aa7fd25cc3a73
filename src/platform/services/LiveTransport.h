#pragma once
// How the live client reaches its server: a request starts at once and its answer is
// collected by a poll once a frame, so nothing ever waits on the network. libcurl's multi
// interface on the desktop (platform/desktop/CurlTransport), fetch on the web
// (platform/web/FetchTransport); tests hand answers in themselves.
#include <cstddef>
#include <string>
#include <vector>

namespace ts {

struct LiveAnswer {
    int id = 0;
    int status = 0;  // the HTTP status; 0 when no answer came (offline, refused, timed out, too long)
    std::string body;  // at most LiveTransport::kMaxAnswerBytes
    std::string retryAfter;  // the Retry-After header as sent, "" without one
};

class LiveTransport {
public:
    // Our server's answers are a few kilobytes; a longer one is not read (status 0).
    static constexpr std::size_t kMaxAnswerBytes = 64 * 1024;

    virtual ~LiveTransport() = default;
    // A GET of `url` when `body` is null, else a POST of the JSON text `body`.
    virtual void send(int id, const std::string& url, const std::string* body) = 0;
    // Appends the answers that came since the last call. Cheap when nothing is on its way.
    virtual void poll(std::vector<LiveAnswer>& out) = 0;
};

}  // namespace ts
