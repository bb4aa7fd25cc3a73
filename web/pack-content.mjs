#!/usr/bin/env node
// Copies content/ for the web package, with every PNG's image data deflated again at zlib's
// best level: the same pixels, about a quarter fewer bytes for the phone to download (the
// encoder that wrote them compresses lightly). A file that is not a readable PNG is copied
// as it is; the game reports it when it loads it.
// Usage: node web/pack-content.mjs SOURCE_DIR STAGE_DIR
import { mkdirSync, readdirSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import path from "node:path";
import { fileURLToPath } from "node:url";
import { crc32, deflateSync, inflateSync } from "node:zlib";

const signature = Buffer.from([0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a]);

function chunk(type, body) {
  const head = Buffer.alloc(8);
  head.writeUInt32BE(body.length, 0);
  head.write(type, 4, "latin1");
  const crc = Buffer.alloc(4);
  crc.writeUInt32BE(crc32(Buffer.concat([head.subarray(4), body])) >>> 0, 0);
  return Buffer.concat([head, body, crc]);
}

// The PNG with its IDAT chunks joined and deflated again, or null when it cannot be read.
export function repack(png) {
  if (png.length < 8 || !png.subarray(0, 8).equals(signature)) return null;
  const parts = [signature];
  const data = [];
  let at = 8, placed = false;
  while (at + 12 <= png.length) {
    const length = png.readUInt32BE(at);
    const type = png.toString("latin1", at + 4, at + 8);
    const body = png.subarray(at + 8, at + 8 + length);
    if (body.length !== length) return null;
    at += 12 + length;
    if (type === "IDAT") {
      data.push(body);
      continue;
    }
    if (data.length && !placed) {
      parts.push(chunk("IDAT", deflateSync(inflateSync(Buffer.concat(data)), { level: 9, memLevel: 9 })));
      placed = true;
    }
    parts.push(chunk(type, body));
    if (type === "IEND") break;
  }
  return placed ? Buffer.concat(parts) : null;
}

export function copyTree(from, to) {
  mkdirSync(to, { recursive: true });
  for (const entry of readdirSync(from, { withFileTypes: true })) {
    const source = path.join(from, entry.name), target = path.join(to, entry.name);
    if (entry.isDirectory()) {
      copyTree(source, target);
      continue;
    }
    const bytes = readFileSync(source);
    let packed = null;
    if (entry.name.toLowerCase().endsWith(".png")) {
      try {
        packed = repack(bytes);
      } catch {
        packed = null;
      }
    }
    writeFileSync(target, packed && packed.length < bytes.length ? packed : bytes);
  }
}

if (process.argv[1] && path.resolve(process.argv[1]) === fileURLToPath(import.meta.url)) {
  const [source, stage] = process.argv.slice(2);
  if (!source || !stage) {
    console.error("usage: pack-content.mjs SOURCE_DIR STAGE_DIR");
    process.exit(2);
  }
  rmSync(stage, { recursive: true, force: true });
  copyTree(source, stage);
}
