#pragma once
// The web build's files, served as web/serve.mjs serves them: nothing outside the folder (no
// "..", no link leading out), the .br/.gz sibling the browser takes, versioned URLs
// (FILE?v=<content hash>) kept for good and everything else revalidated by its ETag.
#include <map>
#include <mutex>
#include <string>
#include <vector>

namespace httplib {
struct Request;
struct Response;
}  // namespace httplib

namespace live {

class SiteFiles {
public:
    explicit SiteFiles(const std::string& root);
    void serve(const httplib::Request& req, httplib::Response& res);

private:
    std::string hashOf(const std::string& file, long long size, long long modified, const std::string& bytes);

    std::string root_;  // real path
    std::mutex mutex_;
    struct Known {
        long long size, modified;
        std::string hash;
    };
    std::map<std::string, Known> hashes_;
};

// The coding to send of those there are (server's order, identity last) for Accept-Encoding.
std::string chooseEncoding(const std::string& acceptEncoding, const std::vector<std::string>& available);

}  // namespace live
