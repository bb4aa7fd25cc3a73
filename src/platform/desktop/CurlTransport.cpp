/*
 * Carries HTTP requests over libcurl without blocking the caller. send() puts a Transfer in a list
 * and gives libcurl its address; poll() moves the transfers along, and the two callbacks fill in
 * the answer meanwhile. A null easy handle marks a transfer that is over or never started, and
 * poll() hands out exactly those and erases them. Answers therefore come only through poll(),
 * which has to be called repeatedly.
 */
#include "platform/desktop/CurlTransport.h"

#include <curl/curl.h>

#include <cctype>
#include <list>

namespace ts {

namespace {

constexpr long kConnectTimeoutMs = 5000, kTimeoutMs = 15000;

struct Transfer {
    CURL* easy = nullptr;
    curl_slist* headers = nullptr;
    std::string body;  // libcurl reads the POST body from here until the transfer ends
    LiveAnswer answer;
    bool tooLong = false;
};

// Returning fewer bytes than were offered makes libcurl abort the transfer with an error. The
// limit is tested before appending, so the kept body never exceeds kMaxAnswerBytes.
size_t onBody(char* data, size_t size, size_t count, void* user) {
    auto* t = static_cast<Transfer*>(user);
    const size_t n = size * count;
    if (t->answer.body.size() + n > LiveTransport::kMaxAnswerBytes) {
        t->tooLong = true;
        return 0;  // ends the transfer
    }
    t->answer.body.append(data, n);
    return n;
}

// libcurl passes one header line at a time, without a terminating zero, so the code works from the
// length alone. It returns n in all cases, since another count would abort the transfer.
size_t onHeader(char* data, size_t size, size_t count, void* user) {
    auto* t = static_cast<Transfer*>(user);
    const size_t n = size * count;
    static constexpr char kName[] = "retry-after:";
    // sizeof counts the terminating zero: 13 - 1 = 12 characters to match.
    constexpr size_t kNameLength = sizeof kName - 1;
    if (n <= kNameLength || n > 64) return n;
    for (size_t i = 0; i < kNameLength; ++i)
        if (std::tolower(static_cast<unsigned char>(data[i])) != kName[i]) return n;
    // For "Retry-After: 120" with its line end, 18 bytes, this takes the last 6, and the trimming
    // leaves "120".
    std::string value(data + kNameLength, n - kNameLength);
    while (!value.empty() && std::isspace(static_cast<unsigned char>(value.back()))) value.pop_back();
    while (!value.empty() && std::isspace(static_cast<unsigned char>(value.front()))) value.erase(0, 1);
    t->answer.retryAfter = value;
    return n;
}

}  // namespace

struct CurlTransport::State {
    CURLM* multi = nullptr;
    std::list<Transfer> transfers;  // stable addresses: libcurl holds pointers to them
};

CurlTransport::CurlTransport() : state_(std::make_unique<State>()) {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    state_->multi = curl_multi_init();
}

// Transfers still under way are dropped without an answer. Each easy handle leaves the multi
// handle before it is cleaned up, and its header list is freed after that because libcurl uses the
// list until then.
CurlTransport::~CurlTransport() {
    for (Transfer& t : state_->transfers) {
        curl_multi_remove_handle(state_->multi, t.easy);
        curl_easy_cleanup(t.easy);
        curl_slist_free_all(t.headers);
    }
    curl_multi_cleanup(state_->multi);
    curl_global_cleanup();
}

// Only starts the request. A null body makes it a GET, and a non-null one, even if empty, a JSON
// POST.
void CurlTransport::send(int id, const std::string& url, const std::string* body) {
    Transfer& t = state_->transfers.emplace_back();
    t.answer.id = id;
    t.easy = curl_easy_init();
    if (!t.easy || !state_->multi) return;  // poll() answers it with status 0
    curl_easy_setopt(t.easy, CURLOPT_URL, url.c_str());
    curl_easy_setopt(t.easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(t.easy, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(t.easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(t.easy, CURLOPT_CONNECTTIMEOUT_MS, kConnectTimeoutMs);
    curl_easy_setopt(t.easy, CURLOPT_TIMEOUT_MS, kTimeoutMs);
    curl_easy_setopt(t.easy, CURLOPT_WRITEFUNCTION, onBody);
    curl_easy_setopt(t.easy, CURLOPT_WRITEDATA, &t);
    curl_easy_setopt(t.easy, CURLOPT_HEADERFUNCTION, onHeader);
    curl_easy_setopt(t.easy, CURLOPT_HEADERDATA, &t);
    if (body) {
        t.body = *body;
        t.headers = curl_slist_append(t.headers, "Content-Type: application/json");
        curl_easy_setopt(t.easy, CURLOPT_HTTPHEADER, t.headers);
        curl_easy_setopt(t.easy, CURLOPT_POSTFIELDS, t.body.c_str());
        // With the size given, libcurl does not look for a terminating zero, so the body may
        // contain zero bytes.
        curl_easy_setopt(t.easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(t.body.size()));
    }
    // Lets poll() get from a finished easy handle back to its Transfer.
    curl_easy_setopt(t.easy, CURLOPT_PRIVATE, &t);
    curl_multi_add_handle(state_->multi, t.easy);
}

void CurlTransport::poll(std::vector<LiveAnswer>& out) {
    if (state_->transfers.empty()) return;
    int running = 0;
    curl_multi_perform(state_->multi, &running);
    int left = 0;
    while (CURLMsg* m = curl_multi_info_read(state_->multi, &left)) {
        if (m->msg != CURLMSG_DONE) continue;
        Transfer* t = nullptr;
        curl_easy_getinfo(m->easy_handle, CURLINFO_PRIVATE, reinterpret_cast<char**>(&t));
        long status = 0;
        // Status stays 0 unless the exchange completed. An HTTP error such as 404 still counts as
        // completed and keeps its code.
        if (m->data.result == CURLE_OK) curl_easy_getinfo(m->easy_handle, CURLINFO_RESPONSE_CODE, &status);
        t->answer.status = t->tooLong ? 0 : static_cast<int>(status);
        // An answer with status 0 never carries a partial body.
        if (t->answer.status == 0) t->answer.body.clear();
        // Removing the handle invalidates the message m, so its result has to be read before this
        // line.
        curl_multi_remove_handle(state_->multi, t->easy);
        curl_easy_cleanup(t->easy);
        // Marks the transfer as finished for the loop below.
        t->easy = nullptr;
    }
    // Handles that never started (no easy handle) are answered at once, as unreachable.
    for (auto it = state_->transfers.begin(); it != state_->transfers.end();) {
        if (it->easy) {
            ++it;
            continue;
        }
        curl_slist_free_all(it->headers);
        out.push_back(std::move(it->answer));
        it = state_->transfers.erase(it);
    }
}

}  // namespace ts
