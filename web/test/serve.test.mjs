// The static server: right types for the page's files, nothing outside its folder, the
// compressed form the browser takes, and caching that never keeps a file of another build.
import assert from "node:assert/strict";
import { mkdirSync, mkdtempSync, rmSync, symlinkSync, utimesSync, writeFileSync } from "node:fs";
import { request } from "node:http";
import { tmpdir } from "node:os";
import path from "node:path";
import { after, before, describe, test } from "node:test";
import { brotliCompressSync, brotliDecompressSync, gunzipSync, gzipSync } from "node:zlib";

import { contentHash } from "../content-hash.mjs";
import { startServer } from "../serve.mjs";

// Raw requests: fetch would tidy `..` out of the path before sending it, and would decode the body.
function get(port, target, { method = "GET", headers = {} } = {}) {
  return new Promise((resolve, reject) => {
    const req = request({ host: "127.0.0.1", port, path: target, method, headers }, (res) => {
      const chunks = [];
      res.on("data", (c) => chunks.push(c));
      res.on("end", () => {
        const raw = Buffer.concat(chunks);
        resolve({ status: res.statusCode, type: res.headers["content-type"], body: raw.toString(), raw, headers: res.headers });
      });
    });
    req.on("error", reject);
    req.end();
  });
}

const decoders = { br: brotliDecompressSync, gzip: gunzipSync, identity: (b) => b };

describe("serve.mjs", () => {
  let dir, server, port;
  before(async () => {
    dir = mkdtempSync(path.join(tmpdir(), "tallstack-serve-"));
    mkdirSync(path.join(dir, "site"));
    writeFileSync(path.join(dir, "secret.txt"), "outside");
    for (const f of ["index.html", "tallstack.js", "tallstack.wasm", "tallstack.data", "manifest.webmanifest"])
      writeFileSync(path.join(dir, "site", f), f);
    symlinkSync(path.join(dir, "secret.txt"), path.join(dir, "site", "link.txt"));
    // A compressed form that leads out of the folder.
    writeFileSync(path.join(dir, "site", "lure.js"), "lure");
    writeFileSync(path.join(dir, "secret.txt.br"), brotliCompressSync("outside"));
    symlinkSync(path.join(dir, "secret.txt.br"), path.join(dir, "site", "lure.js.br"));
    ({ server, port } = await startServer({ root: path.join(dir, "site"), port: 0 }));
  });
  after(() => {
    server?.close();
    rmSync(dir, { recursive: true, force: true });
  });

  test("Serve_GivesEachFileOfThePageItsType", async () => {
    const cases = [
      ["/", "text/html; charset=utf-8", "index.html"],
      ["/tallstack.js", "text/javascript; charset=utf-8", "tallstack.js"],
      ["/tallstack.wasm", "application/wasm", "tallstack.wasm"],
      ["/tallstack.data", "application/octet-stream", "tallstack.data"],
      ["/manifest.webmanifest?from=home", "application/manifest+json; charset=utf-8", "manifest.webmanifest"],
    ];
    for (const [target, type, body] of cases) {
      const got = await get(port, target);
      assert.deepEqual({ status: got.status, type: got.type, body: got.body }, { status: 200, type, body }, target);
    }
  });

  test("Serve_RefusesEveryWayOutOfItsFolder", async () => {
    for (const target of ["/../secret.txt", "/%2e%2e/secret.txt", "/..%2fsecret.txt", "/..%5csecret.txt", "/a/../../secret.txt",
                          "/link.txt", "/%00index.html", "/%zz"])
      assert.equal((await get(port, target)).status, 403, target);
    const lure = await get(port, "/lure.js", { headers: { "Accept-Encoding": "br" } });
    assert.deepEqual([lure.status, lure.headers["content-encoding"], lure.body], [200, undefined, "lure"]);
  });

  test("Serve_AnswersMissingFilesAndOtherMethods", async () => {
    assert.equal((await get(port, "/nothing.js")).status, 404);
    assert.equal((await get(port, "/", { method: "POST" })).status, 405);
    const head = await get(port, "/tallstack.wasm", { method: "HEAD" });
    assert.deepEqual([head.status, head.type, head.body], [200, "application/wasm", ""]);
  });
});

describe("serve.mjs, compressed and cached", () => {
  const script = "export const stack = [];\n".repeat(200);
  let dir, server, port;
  const write = (name, bytes, age = 0) => {
    const file = path.join(dir, name);
    writeFileSync(file, bytes);
    const when = Date.now() / 1000 - age;
    utimesSync(file, when, when);
  };
  before(async () => {
    dir = mkdtempSync(path.join(tmpdir(), "tallstack-serve-"));
    write("index.html", "<!doctype html>", 60);
    write("app.js", script, 60);
    write("app.js.br", brotliCompressSync(script));
    write("app.js.gz", gzipSync(script));
    write("only-gz.wasm", script, 60);
    write("only-gz.wasm.gz", gzipSync(script));
    write("plain.data", script);
    // The .br is from an earlier build: older than the file it stands beside.
    write("stale.js", script, 60);
    write("stale.js.br", brotliCompressSync("an older build"), 120);
    write("stale.js.gz", gzipSync(script));
    ({ server, port } = await startServer({ root: dir, port: 0 }));
  });
  after(() => {
    server?.close();
    rmSync(dir, { recursive: true, force: true });
  });

  test("Serve_SendsTheCompressedFormTheBrowserTakes", async () => {
    const cases = [
      ["/app.js", undefined, "identity"],
      ["/app.js", "gzip, deflate, br, zstd", "br"],
      ["/app.js", "gzip", "gzip"],
      ["/app.js", "br;q=0.5, gzip", "gzip"],
      ["/app.js", "br;q=0, *", "gzip"],
      ["/app.js", "*", "br"],
      ["/app.js", "BR;Q=1", "br"],
      ["/app.js", "br;q=oops, gzip", "gzip"],
      ["/app.js", "identity", "identity"],
      ["/app.js", "gzip;q=0.4, identity;q=0.5", "identity"],
      ["/app.js", "*;q=0", "identity"],
      ["/app.js", "", "identity"],
      ["/only-gz.wasm", "br, gzip", "gzip"],
      ["/plain.data", "br, gzip", "identity"],
      ["/stale.js", "br, gzip", "gzip"],
    ];
    for (const [target, accept, coding] of cases) {
      const what = `${target} for ${JSON.stringify(accept)}`;
      const got = await get(port, target, { headers: accept === undefined ? {} : { "Accept-Encoding": accept } });
      assert.equal(got.status, 200, what);
      assert.equal(got.headers["content-encoding"], coding === "identity" ? undefined : coding, what);
      assert.equal(decoders[coding](got.raw).toString(), script, what);
      assert.equal(Number(got.headers["content-length"]), got.raw.length, what);
      assert.equal(got.headers.vary, "Accept-Encoding", what);
    }
    const wasm = await get(port, "/only-gz.wasm", { headers: { "Accept-Encoding": "gzip" } });
    assert.equal(wasm.type, "application/wasm", "the type of the file, not of its compressed form");
    const head = await get(port, "/app.js", { method: "HEAD", headers: { "Accept-Encoding": "br" } });
    assert.deepEqual([head.headers["content-encoding"], Number(head.headers["content-length"]), head.body],
                     ["br", brotliCompressSync(script).length, ""]);
  });

  test("Serve_LetsBrowsersKeepVersionedFilesAndRevalidatesTheRest", async () => {
    const br = { "Accept-Encoding": "br" };
    const first = await get(port, "/app.js", { headers: br });
    assert.equal(first.headers["cache-control"], "no-cache");
    assert.equal((await get(port, "/", { headers: br })).headers["cache-control"], "no-cache", "the page");
    const tag = first.headers.etag;
    const plainTag = (await get(port, "/app.js")).headers.etag;
    assert.notEqual(tag, plainTag, "each form has its own tag");
    for (const [ifNoneMatch, status] of [[tag, 304], [`W/${tag}`, 304], [`"other", ${tag}`, 304], ["*", 304], [plainTag, 200], ['"other"', 200]]) {
      const got = await get(port, "/app.js", { headers: { ...br, "If-None-Match": ifNoneMatch } });
      assert.equal(got.status, status, ifNoneMatch);
      if (status === 304) assert.deepEqual([got.raw.length, got.headers.etag, got.headers.vary], [0, tag, "Accept-Encoding"], ifNoneMatch);
    }

    const version = contentHash(script);
    const kept = await get(port, `/app.js?v=${version}`, { headers: br });
    assert.deepEqual([kept.status, kept.headers["cache-control"], kept.headers["content-encoding"]],
                     [200, "public, max-age=31536000, immutable", "br"]);
    assert.equal((await get(port, "/app.js?v=0123456789abcdef")).status, 404, "another build's version");

    // A new build of the file: old tag and version no longer match, and its compressed forms are now older.
    write("app.js", "export const stack = [1];\n");
    const changed = await get(port, "/app.js", { headers: { ...br, "If-None-Match": tag } });
    assert.deepEqual([changed.status, changed.headers["content-encoding"], changed.body], [200, undefined, "export const stack = [1];\n"]);
    assert.notEqual(changed.headers.etag, plainTag);
    assert.equal((await get(port, `/app.js?v=${version}`)).status, 404);
    assert.equal((await get(port, `/app.js?v=${contentHash("export const stack = [1];\n")}`)).status, 200);
  });
});
