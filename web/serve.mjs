#!/usr/bin/env node
// A tiny static server for the web build (no dependencies). Binds 127.0.0.1; --host offers it
// on the local network so a phone on the same Wi-Fi can play. It sends the compressed form the
// build wrote beside a file (FILE.br, FILE.gz) that the browser takes, and lets browsers keep
// versioned files (FILE?v=<its content hash>) for good; everything else is revalidated.
// Usage: node web/serve.mjs [--root DIR] [--port N] [--host]
import { createServer } from "node:http";
import { createReadStream, promises as fs } from "node:fs";
import { networkInterfaces } from "node:os";
import path from "node:path";
import { fileURLToPath } from "node:url";

import { contentHash } from "./content-hash.mjs";
import { encodings } from "./precompress.mjs";

const here = path.dirname(fileURLToPath(import.meta.url));
export const defaultRoot = path.resolve(here, "..", "build", "web", "dist");
// The browser tests' page: the players' one plus the automation protocol and its test hook.
export const testRoot = path.resolve(here, "..", "build", "web", "test-dist");

const types = {
  ".html": "text/html; charset=utf-8",
  ".js": "text/javascript; charset=utf-8",
  ".mjs": "text/javascript; charset=utf-8",
  ".wasm": "application/wasm",
  ".data": "application/octet-stream",
  ".json": "application/json; charset=utf-8",
  ".webmanifest": "application/manifest+json; charset=utf-8",
  ".css": "text/css; charset=utf-8",
  ".png": "image/png",
  ".svg": "image/svg+xml",
  ".ico": "image/x-icon",
};

const inside = (root, file) => file.startsWith(root + path.sep);

// The file a request names, or null when it is malformed or would leave the root.
async function resolveRequest(root, pathname) {
  if (!pathname.startsWith("/") || pathname.includes("\0") || pathname.split(/[\\/]/).includes("..")) return null;
  const file = path.join(root, path.normalize(pathname));
  if (file !== root && !inside(root, file)) return null;
  try {
    let real = await fs.realpath(file);
    if ((await fs.stat(real)).isDirectory()) real = await fs.realpath(path.join(real, "index.html"));
    // Symlinks must not lead out either.
    return inside(root, real) ? real : null;
  } catch {
    return undefined;  // absent
  }
}

// How much the request's Accept-Encoding takes each coding (RFC 9110, 12.5.3): a q of 0 refuses
// it, `*` stands for any coding not named, and identity is taken unless refused. No header at
// all gets identity: a plain client such as curl wants the bytes as they are.
function acceptance(header) {
  const named = new Map();
  for (const part of (header || "").split(",")) {
    const [coding, ...params] = part.split(";").map((p) => p.trim().toLowerCase());
    if (!coding) continue;
    const q = params.find((p) => p.startsWith("q="));
    const value = q === undefined ? 1 : Number(q.slice(2));
    if (Number.isFinite(value) && value >= 0 && value <= 1) named.set(coding, value);
  }
  return (coding) => named.get(coding) ?? named.get("*") ?? (coding === "identity" ? 1 : 0);
}

// The coding to send among those there are (in the server's order of preference, identity
// last): the highest q, the first on a tie; identity when the browser takes none of them.
function chooseEncoding(header, available) {
  const q = acceptance(header);
  let best = "identity", bestQ = 0;
  for (const coding of [...available, "identity"])
    if (q(coding) > bestQ) [best, bestQ] = [coding, q(coding)];
  return best;
}

// The content hash of each file served, kept while its size and time stay the same.
const hashes = new Map();
async function versionOf(file, stat) {
  const known = hashes.get(file);
  if (known && known.size === stat.size && known.mtimeMs === stat.mtimeMs) return known.hash;
  const hash = contentHash(await fs.readFile(file));
  hashes.set(file, { size: stat.size, mtimeMs: stat.mtimeMs, hash });
  return hash;
}

// The compressed forms of `file` that can be sent: inside the root, and written after the file
// (an older one belongs to an earlier build).
async function compressedForms(root, file, stat) {
  const forms = new Map();
  for (const { name, suffix } of encodings) {
    try {
      const real = await fs.realpath(file + suffix);
      const formStat = await fs.stat(real);
      if (inside(root, real) && formStat.isFile() && formStat.mtimeMs >= stat.mtimeMs) forms.set(name, { file: real, size: formStat.size });
    } catch {}  // not there
  }
  return forms;
}

const matchesTag = (header, tag) =>
  header !== undefined && header.split(",").some((t) => ((t = t.trim().replace(/^W\//, "")), t === "*" || t === tag));

export async function startServer({ root = defaultRoot, host = "127.0.0.1", port = 8080 } = {}) {
  root = await fs.realpath(root);
  const server = createServer(async (req, res) => {
    const send = (status, text) => {
      res.writeHead(status, { "Content-Type": "text/plain; charset=utf-8" });
      res.end(text + "\n");
    };
    if (req.method !== "GET" && req.method !== "HEAD") return send(405, "method not allowed");
    // The raw path, not a parsed URL: parsing would quietly resolve the `..` we mean to refuse.
    const [target, query = ""] = req.url.split("#")[0].split(/\?(.*)/s);
    let pathname;
    try {
      pathname = decodeURIComponent(target);
    } catch {
      return send(403, "forbidden");
    }
    const file = await resolveRequest(root, pathname);
    if (file === null) return send(403, "forbidden");
    if (file === undefined) return send(404, "not found");
    let stat, hash;
    try {
      stat = await fs.stat(file);
      hash = await versionOf(file, stat);
    } catch {
      return send(404, "not found");  // gone since, as a build replaces it
    }
    // A versioned URL names one content: another build's version is not this file.
    const version = new URLSearchParams(query).get("v");
    if (version !== null && version !== hash) return send(404, "not found (another build's version)");

    const forms = await compressedForms(root, file, stat);
    const encoding = chooseEncoding(req.headers["accept-encoding"], [...forms.keys()]);
    const form = forms.get(encoding) || { file, size: stat.size };
    const tag = `"${hash}${encoding === "identity" ? "" : "-" + encoding}"`;
    res.setHeader("Cache-Control", version !== null ? "public, max-age=31536000, immutable" : "no-cache");
    res.setHeader("ETag", tag);
    res.setHeader("Vary", "Accept-Encoding");
    if (matchesTag(req.headers["if-none-match"], tag)) {
      res.writeHead(304);
      return res.end();
    }
    res.setHeader("Content-Type", types[path.extname(file).toLowerCase()] || "application/octet-stream");
    res.setHeader("Content-Length", form.size);
    if (encoding !== "identity") res.setHeader("Content-Encoding", encoding);
    res.setHeader("X-Content-Type-Options", "nosniff");
    res.writeHead(200);
    if (req.method === "HEAD") return res.end();
    createReadStream(form.file).on("error", () => res.destroy()).pipe(res);
  });
  await new Promise((resolve, reject) => {
    server.once("error", reject);
    server.listen(port, host, resolve);
  });
  const bound = server.address().port;
  const shown = host === "0.0.0.0" ? "127.0.0.1" : host;
  return { server, port: bound, url: `http://${shown}:${bound}/` };
}

function lanAddresses() {
  return Object.values(networkInterfaces())
    .flat()
    .filter((a) => a && a.family === "IPv4" && !a.internal)
    .map((a) => a.address);
}

async function main(argv) {
  const options = { host: "127.0.0.1", port: 8080 };
  for (let i = 0; i < argv.length; ++i) {
    const arg = argv[i];
    if (arg === "--host") options.host = "0.0.0.0";
    else if (arg === "--port") options.port = Number(argv[++i]);
    else if (arg === "--root") options.root = path.resolve(argv[++i]);
    else {
      console.error(`serve: unknown argument '${arg}'\nusage: serve.mjs [--root DIR] [--port N] [--host]`);
      process.exit(2);
    }
  }
  if (!Number.isInteger(options.port) || options.port < 0 || options.port > 65535) {
    console.error("serve: --port needs a number from 0 to 65535");
    process.exit(2);
  }
  const root = options.root || defaultRoot;
  try {
    await fs.access(path.join(root, "index.html"));
  } catch {
    console.error(`serve: no index.html in ${root} (build the web version first: scripts/build-web)`);
    process.exit(1);
  }
  const { port, url } = await startServer({ ...options, root });
  console.log(`Tallstack: ${url}`);
  if (options.host === "0.0.0.0") {
    const lan = lanAddresses();
    if (lan.length === 0) console.log("No local network address found; only this machine can connect.");
    for (const a of lan) console.log(`On the local network (a phone on the same Wi-Fi): http://${a}:${port}/`);
  }
}

if (process.argv[1] && path.resolve(process.argv[1]) === fileURLToPath(import.meta.url)) {
  main(process.argv.slice(2)).catch((e) => {
    console.error(`serve: ${e.message}`);
    process.exit(1);
  });
}
