#pragma once
// The live client's transport on the desktop and headless: libcurl's multi interface, driven
// by poll() once a frame (curl_multi_perform never blocks), no thread of the game's own.
// Only http and https, no redirects, short timeouts: a slow or silent server costs a retry.
#include <memory>

#include "platform/services/LiveTransport.h"

namespace ts {

class CurlTransport : public LiveTransport {
public:
    CurlTransport();
    ~CurlTransport() override;
    void send(int id, const std::string& url, const std::string* body) override;
    void poll(std::vector<LiveAnswer>& out) override;

private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace ts
