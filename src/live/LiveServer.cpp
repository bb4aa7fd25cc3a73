/*
 * Answers HTTP requests through handlers that share one Impl: the setup, the read token, the rate
 * limit and the optional site files. Game requests are checked, then answered from the current
 * configuration or passed to the store; studio reads need the token and are cut from one freshly
 * built report. The constructor registers the routes, after which bind must succeed before run,
 * and run blocks until stop. Handlers run on httplib's worker threads, so what they share is used
 * by several requests at once. The store and config pointers are used unchecked and must outlive
 * the server.
 */
#include "live/LiveServer.h"

#include <httplib.h>

#include <chrono>
#include <cmath>
#include <thread>

#include "live/Cohorts.h"
#include "live/Dashboard.h"
#include "live/Names.h"
#include "live/RateLimit.h"
#include "live/ReadToken.h"
#include "live/Report.h"
#include "live/ServerLog.h"
#include "live/SiteFiles.h"
#include "platform/OutsideText.h"

namespace live {

namespace {

using ts::Json;

double unixNow() { return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count(); }
// Whole UTC days since 1970: 1799020800.5 s gives 20822, which is 2027-01-04.
int64_t today() { return static_cast<int64_t>(std::floor(unixNow() / 86400.0)); }

// Invalid UTF-8 in a text is replaced while writing; with the default handler dump would throw
// instead.
void sendJson(httplib::Response& res, int status, const Json& body) {
    res.status = status;
    res.set_header("Cache-Control", "no-store");
    res.set_content(body.dump(-1, ' ', false, Json::error_handler_t::replace) + "\n", "application/json");
}

void sendError(httplib::Response& res, int status, const std::string& why) { sendJson(res, status, {{"error", why}}); }

// The game's two endpoints take requests from any page (no credentials are involved).
void allowAnyOrigin(httplib::Response& res) { res.set_header("Access-Control-Allow-Origin", "*"); }

// What a request said, fit for the log: its method and path escaped, never a header.
std::string described(const httplib::Request& req) { return req.method + " " + escapedText(req.path, 96); }

// Keeps the stored type, so a float of 1.0 goes out as 1.0 and not as the integer 1.
Json valueJson(const RemoteValue& v) {
    if (const auto* i = std::get_if<int64_t>(&v)) return *i;
    if (const auto* d = std::get_if<double>(&v)) return *d;
    return std::get<std::string>(v);
}

// A missing header or another scheme gives an empty text. The match is case-sensitive, and 7 is
// the length of "Bearer ".
std::string bearer(const httplib::Request& req) {
    const std::string h = req.get_header_value("Authorization");
    return h.rfind("Bearer ", 0) == 0 ? h.substr(7) : "";
}

// The dashboard's cookie, set by its sign-in form, so a browser can open it too.
constexpr const char* kCookie = "tallstack_read";

// Walks the header cookie by cookie, as in "a=1; tallstack_read=x%2Fy", which gives "x/y". The
// prefix includes the '=', so a cookie whose name merely starts the same way does not match.
std::string cookieToken(const httplib::Request& req) {
    const std::string cookies = req.get_header_value("Cookie");
    const std::string prefix = std::string(kCookie) + "=";
    for (size_t at = 0; at < cookies.size();) {
        while (at < cookies.size() && cookies[at] == ' ') ++at;
        // For the last cookie find returns npos; min turns that into the length, and at = end + 1
        // then ends the loop.
        const size_t end = std::min(cookies.find(';', at), cookies.size());
        // Undoes the encoding applied when the sign-in form sets the cookie. The false keeps a '+'
        // as a plus instead of a space.
        if (cookies.compare(at, prefix.size(), prefix) == 0)
            return httplib::detail::decode_url(cookies.substr(at + prefix.size(), end - at - prefix.size()), false);
        at = end + 1;
    }
    return "";
}

}  // namespace

// Member order matters: token and limit are built from setup, so it must come first. http is
// declared last and is therefore destroyed first, before the members its handlers use.
struct LiveServer::Impl {
    ServerSetup setup;
    ReadToken token;
    RateLimit limit;
    std::unique_ptr<SiteFiles> site;
    httplib::Server http;

    explicit Impl(ServerSetup s)
        : setup(std::move(s)), token(setup.settings.readToken), limit(setup.settings.batchesPerMinute) {
        // Must precede routes(), which adds the file routes only when site is set.
        if (!setup.site.empty()) site = std::make_unique<SiteFiles>(setup.site);
        routes();
    }

    bool authorised(const httplib::Request& req) const {
        return token.matches(bearer(req)) || token.matches(cookieToken(req));
    }

    void config(const httplib::Request& req, httplib::Response& res) {
        allowAnyOrigin(res);
        const std::string install = req.get_param_value("install");
        if (!isInstallId(install)) return sendError(res, 400, "install: must be 32 lowercase hex digits");
        // The one pointer serves the whole answer, so values, cohorts and version belong to the
        // same configuration even if another comes into force meanwhile.
        const auto config = setup.config->current();
        if (!config) return sendError(res, 503, "no configuration is in force");
        const InstallConfig c = configFor(*config, install, today());
        Json values = Json::object(), cohorts = Json::object();
        for (const auto& [key, value] : c.values) values[key] = valueJson(value);
        for (const auto& [experiment, variant] : c.cohorts) cohorts[experiment] = variant;
        sendJson(res, 200, {{"values", values}, {"cohorts", cohorts}, {"version", config->version}});
    }

    void events(const httplib::Request& req, httplib::Response& res) {
        allowAnyOrigin(res);
        EventBatch batch;
        std::string fault;
        // Parsing comes before the rate limit because the limit is counted by the install named in
        // the body. A malformed batch therefore uses up none of the allowance.
        if (!readEventBatch(req.body, batch, fault)) {
            logLine(described(req) + " 400: " + fault);
            return sendError(res, 400, fault);
        }
        const double now = unixNow();
        // Zero means the batch may go on; otherwise this is the number of seconds to wait. A
        // resent batch counts against the limit as well, since duplicates are only found by the
        // store.
        if (const int64_t wait = limit.take(batch.install, now)) {
            res.set_header("Retry-After", std::to_string(wait));
            return sendError(res, 429,
                             "more than " + std::to_string(setup.settings.batchesPerMinute) +
                                 " batches a minute from this install; retry after " + std::to_string(wait) + " s");
        }
        // Built in the order of batch.events, because put pairs days[i] with event i.
        std::vector<int64_t> days;
        days.reserve(batch.events.size());
        for (const Event& e : batch.events) days.push_back(eventDay(e.at, now));
        const PutResult r = setup.store->put(batch, days, now);
        if (r.outcome == Stored::Unavailable) {
            // The store's own words go to the log only; the client gets a general text and is told
            // to keep the batch.
            logLine(described(req) + " 503: the store cannot take it: " + escapedText(r.error, 200));
            return sendError(res, 503, "the store cannot take events now; keep the batch and retry");
        }
        // A duplicate is answered with 200 too, so a client that missed the first answer can stop
        // resending.
        sendJson(res, 200, {{"stored", r.stored}, {"duplicate", r.outcome == Stored::Duplicate}});
    }

    // The reads: a token, then one report from the store.
    bool report(const httplib::Request& req, httplib::Response& res, Report& out) {
        // On false the response is already filled in, so callers just return. 401 asks for a
        // token; 403 says that none is set up and no token would help.
        if (!authorised(req)) {
            sendError(res, token.open() ? 401 : 403,
                      token.open() ? "needs Authorization: Bearer <read token>"
                                   : "reads are closed: no readToken in the settings");
            return false;
        }
        std::string error;
        const auto config = setup.config->current();
        // The configuration may be null here. Unlike config(), this does not refuse the request
        // but passes the null on to buildReport.
        if (!buildReport(*setup.store, config.get(), today(), out, error)) {
            logLine(described(req) + " 503: " + escapedText(error, 200));
            sendError(res, 503, "the store cannot answer now");
            return false;
        }
        return true;
    }

    // Builds the whole report for each request and sends the one member that part points to.
    void read(const char* path, Json Report::*part) {
        http.Get(path, [this, part](const httplib::Request& req, httplib::Response& res) {
            Report r;
            if (report(req, res, r)) sendJson(res, 200, r.*part);
        });
    }

    // httplib tries handlers of one method in the order they were added, so the catch-all for the
    // site has to stay last.
    void routes() {
        http.set_payload_max_length(kMaxBodyBytes);
        http.set_tcp_nodelay(true);  // small answers, at once
        // httplib takes ownership of the returned pool. With 0 threads its own default stays in
        // place.
        if (setup.threads > 0) http.new_task_queue = [n = setup.threads] { return new httplib::ThreadPool(n); };
        // Browsers send this preflight before a cross-origin POST of JSON. The pattern leaves out
        // the read routes, so they get no such permission.
        http.Options(R"(/v1/(config|events))", [](const httplib::Request&, httplib::Response& res) {
            allowAnyOrigin(res);
            res.set_header("Access-Control-Allow-Methods", "GET, POST, OPTIONS");
            res.set_header("Access-Control-Allow-Headers", "Content-Type");
            res.set_header("Access-Control-Max-Age", "86400");
            res.status = 204;
        });
        http.Get("/v1/config", [this](const httplib::Request& req, httplib::Response& res) { config(req, res); });
        http.Post("/v1/events", [this](const httplib::Request& req, httplib::Response& res) { events(req, res); });
        read("/v1/summary", &Report::summary);
        read("/v1/days", &Report::days);
        read("/v1/funnel", &Report::funnel);
        read("/v1/ads", &Report::ads);
        read("/v1/experiments", &Report::experiments);
        http.Get("/dashboard", [this](const httplib::Request& req, httplib::Response& res) {
            // Tested here before report() does so again, so that a browser gets the sign-in page
            // instead of a JSON error.
            if (!authorised(req)) {
                res.status = 401;
                res.set_header("Cache-Control", "no-store");
                return res.set_content(signInPage(token.open()), "text/html; charset=utf-8");
            }
            Report r;
            if (!report(req, res, r)) return;
            res.set_header("Cache-Control", "no-store");
            res.set_content(dashboardPage(r), "text/html; charset=utf-8");
        });
        http.Post("/dashboard", [this](const httplib::Request& req, httplib::Response& res) {
            const std::string offered = req.get_param_value("token");
            if (!token.matches(offered)) {
                logLine(described(req) + " 401: a wrong read token");
                res.status = 401;
                return res.set_content(signInPage(token.open(), true), "text/html; charset=utf-8");
            }
            // Encoding keeps a ';' in the token from ending the cookie early. With no lifetime
            // given it is a session cookie; HttpOnly hides it from page scripts, and
            // SameSite=Strict keeps it off requests coming from other sites.
            res.set_header("Set-Cookie", std::string(kCookie) + "=" + httplib::detail::encode_query_param(offered) +
                                             "; Path=/; HttpOnly; SameSite=Strict");
            // 303 makes the browser fetch the dashboard with GET, so reloading the page does not
            // send the form again.
            res.set_redirect("/dashboard", 303);
        });
        if (site) {
            // Must be added before the catch-all below, which would otherwise take this path.
            http.Get("/live.json", [](const httplib::Request&, httplib::Response& res) {
                sendJson(res, 200, {{"server", ""}});
            });
            http.Get(R"(/.*)", [this](const httplib::Request& req, httplib::Response& res) { site->serve(req, res); });
        }
        // httplib also calls this for errors the handlers answered themselves; a body already set
        // is kept. The origin header is added for /v1/ paths so that a page elsewhere can read the
        // error.
        http.set_error_handler([](const httplib::Request& req, httplib::Response& res) {
            if (!res.body.empty()) return;
            if (req.path.rfind("/v1/", 0) == 0) allowAnyOrigin(res);
            const char* why = res.status == 413   ? "the body is over 256 KiB"
                              : res.status == 404 ? "not found"
                              : res.status == 405 ? "method not allowed"
                                                  : "the request cannot be served";
            sendJson(res, res.status, {{"error", why}});
        });
        // The exception's own text is neither logged nor sent.
        http.set_exception_handler([](const httplib::Request& req, httplib::Response& res, std::exception_ptr) {
            logLine(described(req) + " 500: an exception");
            sendError(res, 500, "the server failed on this request");
        });
    }
};

LiveServer::LiveServer(ServerSetup setup) : impl_(std::make_unique<Impl>(std::move(setup))) {}
// Defined here because unique_ptr needs the complete Impl to destroy it.
LiveServer::~LiveServer() = default;

// Port 0 returns the port the system chose, which the caller cannot learn otherwise.
int LiveServer::bind(int port) {
    if (port == 0) return impl_->http.bind_to_any_port("127.0.0.1");
    return impl_->http.bind_to_port("127.0.0.1", port) ? port : -1;
}

void LiveServer::run() { impl_->http.listen_after_bind(); }
void LiveServer::stop() { impl_->http.stop(); }

}  // namespace live
