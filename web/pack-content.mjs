#!/usr/bin/env node
// Copies content/ for the web package, with every PNG's image data filtered again and stored
// without compression of its own: the package is sent compressed as a whole, and gzip or
// brotli over the plain rows beats the PNG's own deflate (the atlas: 0.9 KiB gzip, 2.5 KiB
// brotli less than at zlib's best level). The same pixels. Of the rows' filters as written,
// each one filter for all rows, and the per-row pick of least magnitude, the one that deflates
// smallest is kept. A file that is not a readable PNG is copied as it is; the game reports it
// when it loads it.
// Usage: node web/pack-content.mjs SOURCE_DIR STAGE_DIR
import { mkdirSync, readdirSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import path from "node:path";
import { fileURLToPath } from "node:url";
import { crc32, deflateSync, gzipSync, inflateSync } from "node:zlib";

const signature = Buffer.from([0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a]);
const channelsOf = { 0: 1, 2: 3, 3: 1, 4: 2, 6: 4 };  // by colour type

function predict(type, left, up, upLeft) {
  if (type === 1) return left;
  if (type === 2) return up;
  if (type === 3) return (left + up) >> 1;
  if (type === 4) {
    const p = left + up - upLeft, pa = Math.abs(p - left), pb = Math.abs(p - up), pc = Math.abs(p - upLeft);
    return pa <= pb && pa <= pc ? left : pb <= pc ? up : upLeft;
  }
  return 0;
}

// The rows without their filter bytes, or null when the data does not fit the header.
function unfilter(data, height, stride, bpp) {
  if (data.length !== height * (stride + 1)) return null;
  const rows = Buffer.alloc(height * stride);
  for (let y = 0; y < height; ++y) {
    const type = data[y * (stride + 1)];
    if (type > 4) return null;
    for (let i = 0; i < stride; ++i) {
      const at = y * stride + i;
      const left = i >= bpp ? rows[at - bpp] : 0, up = y ? rows[at - stride] : 0;
      const upLeft = i >= bpp && y ? rows[at - stride - bpp] : 0;
      rows[at] = (data[y * (stride + 1) + 1 + i] + predict(type, left, up, upLeft)) & 0xff;
    }
  }
  return rows;
}

// The rows filtered with `type` each, or for "least" with the filter whose bytes sum smallest
// as signed values, row by row (the choice libpng makes).
function filterRows(rows, height, stride, bpp, type) {
  const out = Buffer.alloc(height * (stride + 1));
  const line = Buffer.alloc(stride);
  for (let y = 0; y < height; ++y) {
    let bestCost = Infinity;
    for (const t of type === "least" ? [0, 1, 2, 3, 4] : [type]) {
      let cost = 0;
      for (let i = 0; i < stride; ++i) {
        const at = y * stride + i;
        const left = i >= bpp ? rows[at - bpp] : 0, up = y ? rows[at - stride] : 0;
        const upLeft = i >= bpp && y ? rows[at - stride - bpp] : 0;
        line[i] = (rows[at] - predict(t, left, up, upLeft)) & 0xff;
        cost += line[i] < 128 ? line[i] : 256 - line[i];
      }
      if (cost < bestCost) {
        bestCost = cost;
        out[y * (stride + 1)] = t;
        line.copy(out, y * (stride + 1) + 1);
      }
    }
  }
  return out;
}

// The image data filtered as the filter choices deflate smallest, stored.
function storedData(data, header) {
  const width = header.readUInt32BE(0), height = header.readUInt32BE(4);
  const depth = header[8], channels = channelsOf[header[9]], interlaced = header[12] !== 0;
  const candidates = [data];
  if (channels && !interlaced) {
    const stride = Math.ceil((width * channels * depth) / 8), bpp = Math.max(1, (channels * depth) >> 3);
    const rows = unfilter(data, height, stride, bpp);
    if (rows) for (const t of ["least", 0, 1, 2, 3, 4]) candidates.push(filterRows(rows, height, stride, bpp, t));
  }
  let best = null, bestSize = Infinity;
  for (const c of candidates) {
    const size = deflateSync(c, { level: 9, memLevel: 9 }).length;
    if (size < bestSize) [best, bestSize] = [c, size];
  }
  return deflateSync(best, { level: 0 });
}

function chunk(type, body) {
  const head = Buffer.alloc(8);
  head.writeUInt32BE(body.length, 0);
  head.write(type, 4, "latin1");
  const crc = Buffer.alloc(4);
  crc.writeUInt32BE(crc32(Buffer.concat([head.subarray(4), body])) >>> 0, 0);
  return Buffer.concat([head, body, crc]);
}

// The PNG with its IDAT chunks joined, refiltered and stored, or null when it cannot be read.
export function repack(png) {
  if (png.length < 8 || !png.subarray(0, 8).equals(signature)) return null;
  const parts = [signature];
  const data = [];
  let at = 8, placed = false, header = null;
  while (at + 12 <= png.length) {
    const length = png.readUInt32BE(at);
    const type = png.toString("latin1", at + 4, at + 8);
    const body = png.subarray(at + 8, at + 8 + length);
    if (body.length !== length) return null;
    at += 12 + length;
    if (type === "IHDR" && length === 13) header = body;
    if (type === "IDAT") {
      data.push(body);
      continue;
    }
    if (data.length && !placed) {
      if (!header) return null;
      parts.push(chunk("IDAT", storedData(inflateSync(Buffer.concat(data)), header)));
      placed = true;
    }
    parts.push(chunk(type, body));
    if (type === "IEND") break;
  }
  return placed ? Buffer.concat(parts) : null;
}

// What a file costs the package as it is sent.
const sent = (bytes) => gzipSync(bytes, { level: 9 }).length;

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
    writeFileSync(target, packed && sent(packed) < sent(bytes) ? packed : bytes);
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
