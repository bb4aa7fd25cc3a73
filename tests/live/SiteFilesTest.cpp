/*
 * Checks how a static web build is served over HTTP, then tests the choice of content coding on
 * its own. The first test fills a temporary folder, hands it to a LiveRig and sends requests
 * through the rig's client. The second calls chooseEncoding directly, with no server.
 */
#include <gtest/gtest.h>

#include "live/ContentHash.h"
#include "live/SiteFiles.h"
#include "tests/live/LiveRig.h"

namespace {

struct Site {
    std::string root = freshFolder("live-site");
    std::string outside = freshFolder("live-outside");
    Site() {
        writeFile(root + "/index.html", "<!doctype html>page");
        writeFile(root + "/game.js", "console.log('plain');");
        writeFile(root + "/game.js.gz", "pretend-gzip");
        writeFile(outside + "/secret.txt", "secret");
        // The link lies inside the root but its target lies outside, so a check on the path's text
        // alone would let it through.
        fs::create_symlink(outside + "/secret.txt", root + "/link.txt");
    }
    ~Site() {
        fs::remove_all(root);
        fs::remove_all(outside);
    }
};

}  // namespace

TEST(SiteFiles, ServesTheBuildLikeTheNodeServer) {
    Site site;
    LiveRig rig(60, site.root);
    httplib::Client c = rig.client();
    // The .gz body is not real gzip data, so the client must hand over the bytes undecoded.
    c.set_decompress(false);

    auto page = c.Get("/");
    ASSERT_TRUE(page);
    EXPECT_EQ(page->status, 200);
    EXPECT_EQ(page->body, "<!doctype html>page");
    EXPECT_EQ(page->get_header_value("Cache-Control"), "no-cache");
    EXPECT_EQ(page->get_header_value("Content-Type"), "text/html; charset=utf-8");

    // br is refused by its zero weight, which leaves gzip and its prepared sibling file.
    auto gz = c.Get("/game.js", {{"Accept-Encoding", "br;q=0, gzip"}});
    EXPECT_EQ(gz->get_header_value("Content-Encoding"), "gzip");
    EXPECT_EQ(gz->body, "pretend-gzip");
    auto plain = c.Get("/game.js", {{"Accept-Encoding", "gzip;q=0"}});
    EXPECT_EQ(plain->body, "console.log('plain');");

    const std::string hash = live::contentHash("console.log('plain');");
    auto versioned = c.Get(("/game.js?v=" + hash).c_str());
    EXPECT_EQ(versioned->status, 200);
    EXPECT_EQ(versioned->get_header_value("Cache-Control"), "public, max-age=31536000, immutable");
    // A v that does not match the content gets 404, since immutable caching would pin wrong bytes
    // to that address.
    EXPECT_EQ(c.Get("/game.js?v=0000000000000000")->status, 404);
    auto again = c.Get("/game.js", {{"If-None-Match", versioned->get_header_value("ETag")}});
    EXPECT_EQ(again->status, 304);

    for (const char* out : {"/../outside/secret.txt", "/%2e%2e/secret.txt", "/link.txt"}) {
        auto r = c.Get(out);
        ASSERT_TRUE(r);
        EXPECT_EQ(r->status, 403) << out;
        EXPECT_EQ(r->body.find("secret"), std::string::npos);
    }
    EXPECT_EQ(c.Get("/missing.js")->status, 404);
    EXPECT_EQ(ts::Json::parse(c.Get("/live.json")->body), ts::Json({{"server", ""}}));
}

TEST(SiteFiles, TheBrowsersCodingChoiceFollowsItsWeights) {
    const std::vector<std::string> both = {"br", "gzip"};
    // At equal weights the server's order decides: br wins although the header names gzip first.
    EXPECT_EQ(live::chooseEncoding("gzip, deflate, br", both), "br");
    EXPECT_EQ(live::chooseEncoding("gzip;q=1, br;q=0.5", both), "gzip");
    EXPECT_EQ(live::chooseEncoding("", both), "identity");
    EXPECT_EQ(live::chooseEncoding("gzip;q=0.1, identity;q=0.5", {"gzip"}), "identity");
    EXPECT_EQ(live::chooseEncoding("*", {"gzip"}), "gzip");
    // With nothing else on offer, identity is returned even when its weight is zero.
    EXPECT_EQ(live::chooseEncoding("br, identity;q=0", {}), "identity");
}
