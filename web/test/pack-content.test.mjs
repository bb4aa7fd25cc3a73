// The web content stage: PNGs send smaller without a pixel changing; anything else passes as it is.
import assert from "node:assert/strict";
import { mkdirSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import path from "node:path";
import { test } from "node:test";
import { crc32, deflateSync, gzipSync } from "node:zlib";

import { copyTree, repack } from "../pack-content.mjs";
import { decodePng } from "./png.mjs";

function chunk(type, body) {
  const out = Buffer.alloc(12 + body.length);
  out.writeUInt32BE(body.length, 0);
  out.write(type, 4, "latin1");
  body.copy(out, 8);
  out.writeUInt32BE(crc32(out.subarray(4, 8 + body.length)) >>> 0, 8 + body.length);
  return out;
}

// A 64 x 64 RGB gradient, lightly deflated and split over two IDAT chunks, as weak encoders do.
function lightPng() {
  const w = 64, h = 64, rows = [];
  for (let y = 0; y < h; ++y) {
    const row = Buffer.alloc(1 + w * 3);
    for (let x = 0; x < w; ++x) row.set([x * 4, y * 4, (x ^ y) & 0xff], 1 + x * 3);
    rows.push(row);
  }
  const data = deflateSync(Buffer.concat(rows), { level: 1 });
  const ihdr = Buffer.alloc(13);
  ihdr.writeUInt32BE(w, 0);
  ihdr.writeUInt32BE(h, 4);
  ihdr.set([8, 2, 0, 0, 0], 8);
  const half = data.length >> 1;
  return Buffer.concat([Buffer.from("89504e470d0a1a0a", "hex"), chunk("IHDR", ihdr), chunk("tEXt", Buffer.from("k\0v")),
                        chunk("IDAT", data.subarray(0, half)), chunk("IDAT", data.subarray(half)), chunk("IEND", Buffer.alloc(0))]);
}

test("PackContent_PngSendsSmallerWithTheSamePixelsAndChunks", () => {
  const before = lightPng();
  const after = repack(before);
  const sent = (bytes) => gzipSync(bytes, { level: 9 }).length;
  assert.ok(sent(after) < sent(before), `${sent(after)} < ${sent(before)}`);
  const a = decodePng(before), b = decodePng(after);
  for (let y = 0; y < 64; y += 7) for (let x = 0; x < 64; x += 5) assert.deepEqual(b.pixel(x, y), a.pixel(x, y));
  assert.ok(after.includes(Buffer.from("tEXt")), "other chunks stay");
});

test("PackContent_CopiesOtherAndUnreadableFilesUnchanged", () => {
  const dir = mkdtempSync(path.join(tmpdir(), "tallstack-pack-"));
  try {
    const source = path.join(dir, "content"), stage = path.join(dir, "stage");
    mkdirSync(path.join(source, "levels"), { recursive: true });
    const files = {
      "levels/level01.json": Buffer.from('{"z": 1}'),
      "broken.png": lightPng().subarray(0, 60),
      "fake.png": Buffer.from("not a png"),
    };
    for (const [name, bytes] of Object.entries(files)) writeFileSync(path.join(source, name), bytes);
    copyTree(source, stage);
    for (const [name, bytes] of Object.entries(files)) assert.deepEqual(readFileSync(path.join(stage, name)), bytes, name);
  } finally {
    rmSync(dir, { recursive: true, force: true });
  }
});

// Rows filtered each its own way, as encoders do: the stage picks filters anew, and every
// byte of every pixel must come back, whatever the colour type.
function filteredPng(colour, channels, pixelAt) {
  const w = 40, h = 24, stride = w * channels, rows = [];
  const image = Buffer.alloc(w * h * channels);
  for (let y = 0; y < h; ++y) for (let x = 0; x < w; ++x) pixelAt(x, y).forEach((v, c) => (image[(y * w + x) * channels + c] = v));
  for (let y = 0; y < h; ++y) {
    const type = y % 5, row = Buffer.alloc(1 + stride);
    row[0] = type;
    for (let i = 0; i < stride; ++i) {
      const at = y * stride + i;
      const a = i >= channels ? image[at - channels] : 0, b = y ? image[at - stride] : 0;
      const c = i >= channels && y ? image[at - stride - channels] : 0;
      const p = a + b - c, paeth = Math.abs(p - a) <= Math.abs(p - b) && Math.abs(p - a) <= Math.abs(p - c) ? a
                                 : Math.abs(p - b) <= Math.abs(p - c) ? b : c;
      row[1 + i] = (image[at] - [0, a, b, (a + b) >> 1, paeth][type]) & 0xff;
    }
    rows.push(row);
  }
  const ihdr = Buffer.alloc(13);
  ihdr.writeUInt32BE(w, 0);
  ihdr.writeUInt32BE(h, 4);
  ihdr.set([8, colour, 0, 0, 0], 8);
  const png = Buffer.concat([Buffer.from("89504e470d0a1a0a", "hex"), chunk("IHDR", ihdr),
                             chunk("IDAT", deflateSync(Buffer.concat(rows), { level: 1 })), chunk("IEND", Buffer.alloc(0))]);
  return { png, image };
}

test("PackContent_RefilteredRowsKeepEveryPixelOfEachColourType", () => {
  const cases = [
    ["grey", 0, 1, (x, y) => [(x * 7 + y * 3) & 0xff]],
    ["grey and alpha", 4, 2, (x, y) => [x * 6, (y * 11) & 0xff]],
    ["rgb", 2, 3, (x, y) => [x * 6, y * 10, (x ^ y) & 0xff]],
    ["rgba", 6, 4, (x, y) => [255 - x * 6, y * 10, (x * y) & 0xff, x < 20 ? 255 : 0]],
  ];
  for (const [name, colour, channels, pixelAt] of cases) {
    const { png, image } = filteredPng(colour, channels, pixelAt);
    const packed = repack(png);
    assert.ok(packed, name);
    const read = decodePng(packed);
    assert.equal(read.channels, channels, name);
    assert.deepEqual(read.pixels, image, name);
  }
});
