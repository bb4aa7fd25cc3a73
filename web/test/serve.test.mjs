// The static server: right types for the page's files, nothing outside its folder.
import assert from "node:assert/strict";
import { mkdirSync, mkdtempSync, rmSync, symlinkSync, writeFileSync } from "node:fs";
import { request } from "node:http";
import { tmpdir } from "node:os";
import path from "node:path";
import { after, before, describe, test } from "node:test";

import { startServer } from "../serve.mjs";

// Raw requests: fetch would tidy `..` out of the path before sending it.
function get(port, target, method = "GET") {
  return new Promise((resolve, reject) => {
    const req = request({ host: "127.0.0.1", port, path: target, method }, (res) => {
      let body = "";
      res.on("data", (c) => (body += c));
      res.on("end", () => resolve({ status: res.statusCode, type: res.headers["content-type"], body }));
    });
    req.on("error", reject);
    req.end();
  });
}

describe("serve.mjs", () => {
  let dir, server, port;
  before(async () => {
    dir = mkdtempSync(path.join(tmpdir(), "tallstack-serve-"));
    mkdirSync(path.join(dir, "site"));
    writeFileSync(path.join(dir, "secret.txt"), "outside");
    for (const f of ["index.html", "tallstack.js", "tallstack.wasm", "tallstack.data", "manifest.webmanifest"])
      writeFileSync(path.join(dir, "site", f), f);
    symlinkSync(path.join(dir, "secret.txt"), path.join(dir, "site", "link.txt"));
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
      ["/manifest.webmanifest?v=1", "application/manifest+json; charset=utf-8", "manifest.webmanifest"],
    ];
    for (const [target, type, body] of cases) assert.deepEqual(await get(port, target), { status: 200, type, body }, target);
  });

  test("Serve_RefusesEveryWayOutOfItsFolder", async () => {
    for (const target of ["/../secret.txt", "/%2e%2e/secret.txt", "/..%2fsecret.txt", "/..%5csecret.txt", "/a/../../secret.txt",
                          "/link.txt", "/%00index.html", "/%zz"])
      assert.equal((await get(port, target)).status, 403, target);
  });

  test("Serve_AnswersMissingFilesAndOtherMethods", async () => {
    assert.equal((await get(port, "/nothing.js")).status, 404);
    assert.equal((await get(port, "/", "POST")).status, 405);
    const head = await get(port, "/tallstack.wasm", "HEAD");
    assert.deepEqual([head.status, head.type, head.body], [200, "application/wasm", ""]);
  });
});
