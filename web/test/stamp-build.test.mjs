// The build's last step: versions in the page, the worker's build name and files, and the
// compressed forms beside every file.
import assert from "node:assert/strict";
import { existsSync, mkdirSync, mkdtempSync, readFileSync, rmSync, statSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import path from "node:path";
import { after, before, describe, test } from "node:test";
import { brotliDecompressSync, gunzipSync } from "node:zlib";

import { contentHash } from "../content-hash.mjs";
import { slimText, stampBuild } from "../stamp-build.mjs";

describe("stamp-build.mjs", () => {
  let dir, dist, pageTemplate, workerTemplate;
  const program = { "tallstack.js": "var Module;\n".repeat(300), "tallstack.wasm": "\0asm".repeat(500) };
  const read = (name) => readFileSync(path.join(dist, name));
  // The values the build wrote into the page and the worker.
  const stamped = () => ({
    files: JSON.parse(/const files = (.*);/.exec(read("index.html"))[1]),
    cache: JSON.parse(/cache = (.*);/.exec(read("sw.js"))[1]),
    kept: JSON.parse(/kept = (.*);/.exec(read("sw.js"))[1]),
  });
  const stamp = () => stampBuild({ dist, pageTemplate, workerTemplate });

  before(() => {
    dir = mkdtempSync(path.join(tmpdir(), "tallstack-stamp-"));
    dist = path.join(dir, "dist");
    pageTemplate = path.join(dir, "page.html");
    workerTemplate = path.join(dir, "sw.js");
    writeFileSync(pageTemplate, "<script>const files = %TALLSTACK_FILES%;</script>");
    writeFileSync(workerTemplate, "const cache = %TALLSTACK_CACHE%;\nconst kept = %TALLSTACK_FILES%;\n");
  });
  after(() => rmSync(dir, { recursive: true, force: true }));

  test("StampBuild_VersionsTheProgramAndCompressesEveryFile", async () => {
    mkdirSync(dist);
    for (const [name, text] of Object.entries(program)) writeFileSync(path.join(dist, name), text);
    writeFileSync(path.join(dist, "manifest.webmanifest"), JSON.stringify({ name: "Tallstack", description: "stack ".repeat(20) }));
    writeFileSync(path.join(dist, "x"), "x");  // too small to gain from compression
    writeFileSync(path.join(dist, "removed.js.br"), "left by an earlier build");
    const { build } = await stamp();

    const { files, cache, kept } = stamped();
    assert.deepEqual(files, {
      "tallstack.js": { v: contentHash(program["tallstack.js"]), size: program["tallstack.js"].length },
      "tallstack.wasm": { v: contentHash(program["tallstack.wasm"]), size: program["tallstack.wasm"].length },
      x: { v: contentHash("x"), size: 1 },
    });
    assert.equal(cache, `tallstack-${build}`);
    assert.deepEqual(kept, ["./", "manifest.webmanifest", `tallstack.js?v=${files["tallstack.js"].v}`,
                            `tallstack.wasm?v=${files["tallstack.wasm"].v}`, `x?v=${files.x.v}`]);
    for (const name of ["index.html", "sw.js", "manifest.webmanifest", ...Object.keys(program)]) {
      assert.deepEqual(brotliDecompressSync(read(name + ".br")), read(name), name + ".br");
      assert.deepEqual(gunzipSync(read(name + ".gz")), read(name), name + ".gz");
    }
    assert.deepEqual(["x.br", "x.gz", "removed.js.br"].filter((f) => existsSync(path.join(dist, f))), []);
  });

  test("StampBuild_NewContentGetsANewBuildNameAndFreshForms", async () => {
    const { build } = await stamp();
    const before = statSync(path.join(dist, "tallstack.wasm.br")).mtimeMs;
    assert.equal((await stamp()).build, build, "the same files, the same name");
    assert.equal(statSync(path.join(dist, "tallstack.wasm.br")).mtimeMs, before, "forms of unchanged files are kept");

    const wasm = "\0asm".repeat(400) + "new";
    writeFileSync(path.join(dist, "tallstack.wasm"), wasm);
    const next = await stamp();
    assert.notEqual(next.build, build);
    assert.equal(stamped().files["tallstack.wasm"].v, contentHash(wasm));
    assert.equal(brotliDecompressSync(read("tallstack.wasm.br")).toString("latin1"), wasm);
    assert.equal(gunzipSync(read("tallstack.wasm.gz")).toString("latin1"), wasm);
  });

  test("StampBuild_TemplateWithoutItsMarkFailsNamingIt", async () => {
    writeFileSync(workerTemplate, "const cache = %TALLSTACK_CACHE%;\n");
    await assert.rejects(stamp(), new RegExp(`${workerTemplate.replace(/[.\\/]/g, "\\$&")} has no %TALLSTACK_FILES%`));
  });

  test("SlimText_DropsCommentsAndIndentationAndKeepsTheCode", () => {
    const cases = [
      ["<style>\n  /* a note\n     on two lines */\n  #a { top: 0; }\n</style>", "<style>\n#a { top: 0; }\n</style>"],
      ["<script>\n  // why\n  const u = \"http://x/\"; // kept: code before it\n\n  go(u);\n</script>",
       "<script>\nconst u = \"http://x/\"; // kept: code before it\ngo(u);\n</script>"],
      ["const files = {\"a\":1};", "const files = {\"a\":1};"],
    ];
    for (const [text, slim] of cases) assert.equal(slimText(text), slim);
  });
});
