// Lays out a wasm module's functions for the compressor: functions of one signature together,
// small to large, so that gzip and brotli, which look back a limited window, find the ones that
// are alike (the same template for another type, the same few calls) next to each other: 3 % of
// the compressed wasm. It works on the module's text form (wasm-opt -S), where calls name their
// function, so the indices follow by themselves when the text is assembled again.
// Usage: node web/order-functions.mjs MODULE.wat   (rewritten in place)
import { readFileSync, writeFileSync } from "node:fs";

// The text with its top-level (func ...) blocks reordered; everything else where it was.
export function orderFunctions(text) {
  const lines = text.split("\n");
  const isTop = (line) => line.startsWith(" (") || line === ")";
  const blocks = [];
  for (let i = 0; i < lines.length; i++) {
    if (!lines[i].startsWith(" (func ")) continue;
    let end = i + 1;
    while (end < lines.length && !isTop(lines[end])) end++;
    blocks.push({ start: i, end });
    i = end - 1;
  }
  if (blocks.length === 0) return text;
  for (let k = 1; k < blocks.length; k++) {
    if (blocks[k].start !== blocks[k - 1].end) throw new Error("order-functions: the functions are not one run of the module's text");
  }
  const functions = blocks.map(({ start, end }, index) => {
    const body = lines.slice(start, end).join("\n");
    // "(func $12 (param $0 i32) (result i32)": what follows the name is the signature.
    const signature = lines[start].replace(/^ \(func \S+ ?/, "");
    return { body, signature, index };
  });
  functions.sort((a, b) =>
    a.signature < b.signature ? -1 : a.signature > b.signature ? 1 : a.body.length - b.body.length || a.index - b.index);
  const first = blocks[0].start;
  const last = blocks[blocks.length - 1].end;
  return [...lines.slice(0, first), ...functions.map((f) => f.body), ...lines.slice(last)].join("\n");
}

if (import.meta.url === `file://${process.argv[1]}`) {
  if (process.argv.length !== 3) {
    console.error("usage: node web/order-functions.mjs MODULE.wat");
    process.exit(2);
  }
  writeFileSync(process.argv[2], orderFunctions(readFileSync(process.argv[2], "utf8")));
}
