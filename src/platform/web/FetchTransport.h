#pragma once
// The live client's transport in the browser: fetch, its answers picked up by poll() once a
// frame. Events go as text/plain, which needs no preflight, with keepalive while the body is
// within the browser's 64 KiB for it, so a batch sent as the page hides still arrives.
#include "platform/services/LiveTransport.h"

namespace ts {

class FetchTransport : public LiveTransport {
public:
    void send(int id, const std::string& url, const std::string* body) override;
    void poll(std::vector<LiveAnswer>& out) override;

private:
    int inFlight_ = 0;
};

}  // namespace ts
