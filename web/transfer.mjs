#!/usr/bin/env node
// What a phone receives from serve.mjs: every byte the server writes (headers and bodies, the
// offline copy's downloads included) on a first visit with a fresh profile, by request, then
// on a second visit.
// Usage: node web/transfer.mjs [--root DIR]   (after scripts/build-web)
import { existsSync } from "node:fs";
import path from "node:path";
import { fileURLToPath } from "node:url";

import { defaultRoot, startServer } from "./serve.mjs";
import { launchPhone } from "./test/phone.mjs";

// Counts what `server` sends from now on; `take()` hands over the requests since the last take.
export function countSent(server) {
  let requests = [];
  server.on("request", (req, res) => {
    const from = req.socket.bytesWritten;
    res.on("finish", () =>
      requests.push({
        url: req.url,
        status: res.statusCode,
        encoding: res.getHeader("content-encoding") || (res.statusCode === 304 ? "-" : "identity"),
        bytes: req.socket.bytesWritten - from,
      }),
    );
  });
  return {
    take() {
      const taken = requests;
      requests = [];
      return { requests: taken, bytes: taken.reduce((sum, r) => sum + r.bytes, 0) };
    },
  };
}

// A visit is over once the first frame is drawn and the offline copy, where there is one, is kept.
async function visit(page, root, go) {
  await go();
  await page.waitForFunction(() => window.tallstackFirstFrameMs !== undefined, null, { timeout: 30000 });
  if (existsSync(path.join(root, "sw.js"))) await page.evaluate(() => navigator.serviceWorker.ready);
}

async function main(argv) {
  const at = argv.indexOf("--root");
  const root = at >= 0 ? path.resolve(argv[at + 1]) : defaultRoot;
  const { server, url } = await startServer({ root, port: 0 });
  const sent = countSent(server);
  const browser = await launchPhone();
  const kib = (bytes) => (bytes / 1024).toFixed(1).padStart(8) + " KiB";
  try {
    for (const [name, go] of [["first visit", () => browser.page.goto(url)], ["second visit", () => browser.page.reload()]]) {
      await visit(browser.page, root, go);
      const { requests, bytes } = sent.take();
      console.log(`${name}: ${kib(bytes)} received`);
      for (const r of requests) console.log(`  ${kib(r.bytes)}  ${r.status} ${r.encoding.padEnd(8)} ${r.url}`);
    }
  } finally {
    await browser.close();
    server.close();
  }
}

if (process.argv[1] && path.resolve(process.argv[1]) === fileURLToPath(import.meta.url)) {
  main(process.argv.slice(2)).catch((e) => {
    console.error(`transfer: ${e.message}`);
    process.exit(1);
  });
}
