#include "platform/web/FetchTransport.h"

#include <emscripten/emscripten.h>

#include <cstdlib>

// Answers wait in the page's own list until the next poll takes them; a body longer than the
// transport takes, or a failed fetch, comes as status 0. Never from the offline copy (sw.js
// serves only the build's own files) and never with cookies.
EM_JS(void, ts_fetch_send, (int id, const char* url, const char* body, int maxBytes), {
    var answers = Module["tsFetchAnswers"] || (Module["tsFetchAnswers"] = []);
    var init = {method : "GET", cache : "no-store", credentials : "omit"};
    if (body) {
        var text = UTF8ToString(body);
        init.method = "POST";
        init.body = text;
        init.headers = {"Content-Type" : "text/plain"};
        init.keepalive = text.length < 60000;
    }
    fetch(UTF8ToString(url), init)
        .then(function(r) {
            return r.text().then(function(t) {
                var ok = t.length <= maxBytes;
                answers.push([ id, ok ? r.status : 0, ok ? t : "", r.headers.get("Retry-After") || "" ]);
            });
        })
        .catch(function() {
            answers.push([ id, 0, "", "" ]);
        });
});

// The oldest answer: its body as a malloc'd string, id and status in meta[0..1], the
// Retry-After header in *retryAfter (malloc'd); null when none waits.
EM_JS(char*, ts_fetch_take, (int* meta, char** retryAfter), {
    var answers = Module["tsFetchAnswers"];
    if (!answers || !answers.length) return 0;
    var a = answers.shift();
    HEAP32[meta >> 2] = a[0];
    HEAP32[(meta >> 2) + 1] = a[1];
    HEAP32[retryAfter >> 2] = allocateUTF8(a[3]);
    return allocateUTF8(a[2]);
});

namespace ts {

void FetchTransport::send(int id, const std::string& url, const std::string* body) {
    ts_fetch_send(id, url.c_str(), body ? body->c_str() : nullptr, static_cast<int>(kMaxAnswerBytes));
    ++inFlight_;
}

void FetchTransport::poll(std::vector<LiveAnswer>& out) {
    if (inFlight_ == 0) return;
    int meta[2];
    char* retryAfter = nullptr;
    while (char* body = ts_fetch_take(meta, &retryAfter)) {
        out.push_back({meta[0], meta[1], body, retryAfter});
        std::free(body);
        std::free(retryAfter);
        --inFlight_;
    }
}

}  // namespace ts
