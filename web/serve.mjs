#!/usr/bin/env node
// A tiny static server for the web build (no dependencies). Binds 127.0.0.1; --host offers it
// on the local network so a phone on the same Wi-Fi can play.
// Usage: node web/serve.mjs [--root DIR] [--port N] [--host]
import { createServer } from "node:http";
import { createReadStream, promises as fs } from "node:fs";
import { networkInterfaces } from "node:os";
import path from "node:path";
import { fileURLToPath } from "node:url";

const here = path.dirname(fileURLToPath(import.meta.url));
export const defaultRoot = path.resolve(here, "..", "build", "web", "dist");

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

// The file a request names, or null when it is malformed or would leave the root.
async function resolveRequest(root, url) {
  // The raw path, not a parsed URL: parsing would quietly resolve the `..` we mean to refuse.
  let pathname;
  try {
    pathname = decodeURIComponent(url.split(/[?#]/)[0]);
  } catch {
    return null;
  }
  if (!pathname.startsWith("/") || pathname.includes("\0") || pathname.split(/[\\/]/).includes("..")) return null;
  const file = path.join(root, path.normalize(pathname));
  if (file !== root && !file.startsWith(root + path.sep)) return null;
  try {
    let real = await fs.realpath(file);
    if ((await fs.stat(real)).isDirectory()) real = await fs.realpath(path.join(real, "index.html"));
    // Symlinks must not lead out either.
    return real.startsWith(root + path.sep) ? real : null;
  } catch {
    return undefined;  // absent
  }
}

export async function startServer({ root = defaultRoot, host = "127.0.0.1", port = 8080 } = {}) {
  root = await fs.realpath(root);
  const server = createServer(async (req, res) => {
    const send = (status, text) => {
      res.writeHead(status, { "Content-Type": "text/plain; charset=utf-8" });
      res.end(text + "\n");
    };
    if (req.method !== "GET" && req.method !== "HEAD") return send(405, "method not allowed");
    const file = await resolveRequest(root, req.url);
    if (file === null) return send(403, "forbidden");
    if (file === undefined) return send(404, "not found");
    const { size } = await fs.stat(file);
    res.writeHead(200, {
      "Content-Type": types[path.extname(file).toLowerCase()] || "application/octet-stream",
      "Content-Length": size,
      "Cache-Control": "no-cache",
      "X-Content-Type-Options": "nosniff",
    });
    if (req.method === "HEAD") return res.end();
    createReadStream(file).on("error", () => res.destroy()).pipe(res);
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
