// What a first visit downloads, file by file: every file of the build's page folder but the
// compressed forms beside them, each raw and as gzip -9 and brotli make it. The figures are on
// the gzip total, the form every static host can send.
import { existsSync, readdirSync, readFileSync } from "node:fs";
import path from "node:path";
import { brotliCompressSync, constants, gzipSync } from "node:zlib";

import { isCompressedForm } from "./precompress.mjs";

// The goal, and the ceiling the check holds the page to. The page met 300 KiB once; the live
// client, the screen rectangles and the reward moment, the thirty levels, the favicon and the
// tab hand-over then came to 322.4 KiB (docs/performance.md). The automation protocol and the
// test hook then left the players' page for the browser tests' own (build/web/test-dist/), and
// a round cut by the code's profile (one JSON parser, one sort for the cold lists, the stock
// models as tables, the wasm's functions laid out for the compressor) took it to 297.8, and
// the content as one package read from memory (no emscripten file system) with the sound
// played through WebAudio itself to 282.2. The ceiling holds it there; the goal is still ahead.
export const goalKiB = 240;
export const ceilingKiB = 282.7;

// The tab's favicon is asked for on the first visit too (and kept offline); the install icons
// beside it are the browser's business.
const firstVisitIcons = ["icons/favicon-32.png"];

export function firstVisitFiles(dist) {
  const top = readdirSync(dist, { withFileTypes: true })
    .filter((e) => e.isFile() && !e.name.startsWith(".") && !isCompressedForm(e.name))
    .map((e) => e.name);
  return [...top, ...firstVisitIcons.filter((name) => existsSync(path.join(dist, name)))]
    .map((name) => {
      const raw = readFileSync(path.join(dist, name));
      return {
        name,
        raw: raw.length,
        gzip: gzipSync(raw, { level: 9 }).length,
        brotli: brotliCompressSync(raw, { params: { [constants.BROTLI_PARAM_QUALITY]: constants.BROTLI_MAX_QUALITY } }).length,
      };
    })
    .sort((a, b) => b.gzip - a.gzip);
}

export function sizeReport(files) {
  const kib = (bytes) => (bytes / 1024).toFixed(1).padStart(8);
  const total = (key) => files.reduce((sum, f) => sum + f[key], 0);
  const lines = [`${"file".padEnd(22)} ${"raw KiB".padStart(8)} ${"gzip -9".padStart(8)} ${"brotli".padStart(8)}`];
  for (const f of files) lines.push(`${f.name.padEnd(22)} ${kib(f.raw)} ${kib(f.gzip)} ${kib(f.brotli)}`);
  lines.push(`${"first visit".padEnd(22)} ${kib(total("raw"))} ${kib(total("gzip"))} ${kib(total("brotli"))}`);
  return { text: lines.join("\n"), gzipKiB: total("gzip") / 1024 };
}
