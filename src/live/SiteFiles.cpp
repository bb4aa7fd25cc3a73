/*
 * Answers a request for a static file. The path is checked as text, resolved through links,
 * checked against the root, and the file is read whole and hashed. The hash of the plain file
 * serves both as the version a URL may ask for and as the base of the ETag. Only then is a
 * compressed sibling chosen, since the tag depends on the coding and must be known before a 304
 * can be given. The hash cache behind mutex_ is the state that requests share and change.
 */
#include "live/SiteFiles.h"

#include <httplib.h>
#include <sys/stat.h>

#include <climits>
#include <cstdlib>
#include <map>
#include <memory>

#include "live/ContentHash.h"
#include "platform/WholeFile.h"

namespace live {

namespace {

// 64 MiB, the limit given to each whole-file read; any result but Read is answered with 404.
constexpr size_t kMaxFileBytes = 64u << 20;

// Keys are lower case with the dot, because serve lowers the extension before it looks here. An
// extension not listed is sent as application/octet-stream.
const std::map<std::string, std::string> kTypes = {
    {".html", "text/html; charset=utf-8"},
    {".js", "text/javascript; charset=utf-8"},
    {".mjs", "text/javascript; charset=utf-8"},
    {".wasm", "application/wasm"},
    {".data", "application/octet-stream"},
    {".json", "application/json; charset=utf-8"},
    {".webmanifest", "application/manifest+json; charset=utf-8"},
    {".css", "text/css; charset=utf-8"},
    {".png", "image/png"},
    {".svg", "image/svg+xml"},
    {".ico", "image/x-icon"},
};

struct Coding {
    const char* name;
    const char* suffix;
};
// The order is the server's preference: when a client rates both alike, the earlier one is sent.
constexpr Coding kCodings[] = {{"br", ".br"}, {"gzip", ".gz"}};

// realpath resolves only what exists, so the empty string also means not found, and callers test
// for it.
std::string realPath(const std::string& path) {
    char buffer[PATH_MAX];
    return ::realpath(path.c_str(), buffer) ? buffer : "";
}

// Both must be real paths. The test for the slash keeps /srv/site2/a out of the root /srv/site,
// which a bare prefix test would let in.
bool inside(const std::string& root, const std::string& file) {
    return file.size() > root.size() && file.compare(0, root.size(), root) == 0 && file[root.size()] == '/';
}

std::string lower(std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

std::string trim(const std::string& s) {
    const size_t a = s.find_first_not_of(" \t"), b = s.find_last_not_of(" \t");
    return a == std::string::npos ? "" : s.substr(a, b - a + 1);
}

bool matchesTag(const std::string& header, const std::string& tag) {
    size_t at = 0;
    while (at <= header.size()) {
        const size_t end = std::min(header.find(',', at), header.size());
        std::string t = trim(header.substr(at, end - at));
        // If-None-Match uses the weak comparison, so a W/ mark, which a proxy may have added, does
        // not count against a match.
        if (t.rfind("W/", 0) == 0) t = t.substr(2);
        if (t == "*" || t == tag) return true;
        at = end + 1;
    }
    return false;
}

}  // namespace

std::string chooseEncoding(const std::string& header, const std::vector<std::string>& available) {
    // q of each coding named (RFC 9110, 12.5.3): 0 refuses, * stands for the rest, identity is
    // taken unless refused.
    std::map<std::string, double> named;
    size_t at = 0;
    while (at < header.size()) {
        const size_t end = std::min(header.find(',', at), header.size());
        const std::string part = lower(header.substr(at, end - at));
        at = end + 1;
        const size_t semi = part.find(';');
        const std::string coding = trim(part.substr(0, semi));
        if (coding.empty()) continue;
        double q = 1;
        if (semi != std::string::npos) {
            const std::string param = trim(part.substr(semi + 1));
            if (param.rfind("q=", 0) == 0) {
                char* stop = nullptr;
                q = std::strtod(param.c_str() + 2, &stop);
                // Drops the entry, as if it had not been named, when there is no number, text
                // follows it or it is out of range, as in br;q=2. The range test is written
                // negated so that NaN fails it too.
                if (stop == param.c_str() + 2 || *stop || !(q >= 0 && q <= 1)) continue;
            }
        }
        named[coding] = q;
    }
    auto qOf = [&](const std::string& c) {
        if (named.count(c)) return named[c];
        if (named.count("*")) return named["*"];
        return c == "identity" ? 1.0 : 0.0;
    };
    std::string best = "identity";
    double bestQ = 0;
    std::vector<std::string> all = available;
    all.push_back("identity");
    // Only a strictly greater q replaces the best so far, so ties go to the earlier coding and q 0
    // is never picked. For "gzip, br;q=0.5" with both there, br leads with 0.5, gzip takes over
    // with 1, and identity's 1 does not displace it. If everything is refused, identity is still
    // the answer.
    for (const std::string& c : all)
        if (qOf(c) > bestQ) best = c, bestQ = qOf(c);
    return best;
}

// A root that cannot be resolved leaves root_ empty, and serve then answers 403 to every request.
SiteFiles::SiteFiles(const std::string& root) : root_(realPath(root)) {}

// When size and time match the remembered ones the bytes are not hashed again; otherwise the
// file's entry is replaced. The lock is held while hashing, so two requests do not hash the same
// new file twice.
std::string SiteFiles::hashOf(const std::string& file, long long size, long long modified, const std::string& bytes) {
    std::lock_guard<std::mutex> lock(mutex_);
    auto it = hashes_.find(file);
    if (it != hashes_.end() && it->second.size == size && it->second.modified == modified) return it->second.hash;
    const std::string hash = contentHash(bytes);
    hashes_[file] = {size, modified, hash};
    return hash;
}

void SiteFiles::serve(const httplib::Request& req, httplib::Response& res) {
    auto refuse = [&](int status, const char* why) {
        res.status = status;
        res.set_content(std::string(why) + "\n", "text/plain; charset=utf-8");
    };
    // httplib has decoded the path; a ".." part or a NUL is refused, never resolved.
    const std::string& path = req.path;
    if (root_.empty() || path.empty() || path[0] != '/' || path.find('\0') != std::string::npos)
        return refuse(403, "forbidden");
    // Each pass starts on a separator and takes the part up to the next one. Backslashes separate
    // too. "/a/../b" is refused at its second part, while "/a..b" passes.
    for (size_t at = 0; at < path.size();) {
        const size_t end = std::min(path.find_first_of("/\\", at + 1), path.size());
        if (path.substr(at + 1, end - at - 1) == "..") return refuse(403, "forbidden");
        at = end;
    }
    std::string file = realPath(root_ + path);
    if (file.empty()) return refuse(404, "not found");
    struct stat st {};
    // A folder stands for its index.html; without one, file becomes empty and ends in the 404
    // below.
    if (::stat(file.c_str(), &st) == 0 && S_ISDIR(st.st_mode)) file = realPath(file + "/index.html");
    // Links must not lead out either.
    if (file.empty() || !inside(root_, file))
        return refuse(file.empty() ? 404 : 403, file.empty() ? "not found" : "forbidden");
    std::string bytes, error;
    // Asks again because file may now be the index page, and the size and time used for the hash
    // must be those of the file that is read.
    if (::stat(file.c_str(), &st) != 0 || !S_ISREG(st.st_mode) ||
        ts::readWholeFile(file, kMaxFileBytes, bytes, error) != ts::FileRead::Read)
        return refuse(404, "not found");
    // Whole nanoseconds, so two writes within the same second can still be told apart.
    const long long modified = st.st_mtim.tv_sec * 1000000000LL + st.st_mtim.tv_nsec;
    const std::string hash = hashOf(file, st.st_size, modified, bytes);
    const bool versioned = req.has_param("v");
    // Sending the present bytes under an old version would let caches keep the wrong content for a
    // year, as versioned answers are marked immutable.
    if (versioned && req.get_param_value("v") != hash) return refuse(404, "not found (another build's version)");

    // The compressed forms inside the folder and written after the file (older ones are an
    // earlier build's).
    std::vector<std::string> available;
    std::map<std::string, std::string> forms;
    for (const Coding& c : kCodings) {
        const std::string form = realPath(file + c.suffix);
        struct stat fs {};
        if (form.empty() || !inside(root_, form) || ::stat(form.c_str(), &fs) != 0 || !S_ISREG(fs.st_mode)) continue;
        if (fs.st_mtim.tv_sec * 1000000000LL + fs.st_mtim.tv_nsec < modified) continue;
        available.push_back(c.name);
        forms[c.name] = form;
    }
    const std::string coding = chooseEncoding(req.get_header_value("Accept-Encoding"), available);
    // The coding is part of the tag, abc-br for hash abc sent as br, so a stored br copy is not
    // confirmed for a client that now gets gzip.
    const std::string tag = "\"" + hash + (coding == "identity" ? "" : "-" + coding) + "\"";
    res.set_header("Cache-Control", versioned ? "public, max-age=31536000, immutable" : "no-cache");
    res.set_header("ETag", tag);
    res.set_header("Vary", "Accept-Encoding");
    if (req.has_header("If-None-Match") && matchesTag(req.get_header_value("If-None-Match"), tag)) {
        res.status = 304;
        return;
    }
    // Replaces the plain bytes, which were needed for the hash. The content type below still comes
    // from the plain file's name.
    if (coding != "identity" && ts::readWholeFile(forms[coding], kMaxFileBytes, bytes, error) != ts::FileRead::Read)
        return refuse(404, "not found");
    const size_t dot = file.find_last_of('.');
    const auto type = dot == std::string::npos ? kTypes.end() : kTypes.find(lower(file.substr(dot)));
    if (coding != "identity") res.set_header("Content-Encoding", coding);
    res.set_header("X-Content-Type-Options", "nosniff");
    res.status = 200;
    // Through a provider of known length, which httplib sends as it is: the coding is chosen
    // above, never added on top.
    auto shared = std::make_shared<std::string>(std::move(bytes));
    // The lambda holds a share of the bytes, which keeps them alive while httplib sends them after
    // serve has returned.
    res.set_content_provider(shared->size(), type == kTypes.end() ? "application/octet-stream" : type->second,
                             [shared](size_t offset, size_t length, httplib::DataSink& sink) {
                                 return sink.write(shared->data() + offset, length);
                             });
}

}  // namespace live
