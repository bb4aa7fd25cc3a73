// Reads prefs.txt as docs/preferences.md writes it, on its own (not through the game), so the
// soak can tell a whole store from a damaged one and see what was flushed.
import { readFileSync, existsSync } from "node:fs";

const table = (() => {
  const t = new Uint32Array(256);
  for (let n = 0; n < 256; n++) {
    let c = n;
    for (let k = 0; k < 8; k++) c = c & 1 ? 0xedb88320 ^ (c >>> 1) : c >>> 1;
    t[n] = c >>> 0;
  }
  return t;
})();

function crc32(bytes) {
  let c = 0xffffffff;
  for (const b of bytes) c = table[(c ^ b) & 0xff] ^ (c >>> 8);
  return (c ^ 0xffffffff) >>> 0;
}

// A quoted string at text[at] ('"'); returns [value, index after the closing quote].
function quoted(text, at) {
  let out = "";
  for (let i = at + 1; i < text.length; i++) {
    const c = text[i];
    if (c === '"') return [out, i + 1];
    if (c !== "\\") {
      out += c;
      continue;
    }
    const e = text[++i];
    if (e === "x") {
      out += String.fromCharCode(parseInt(text.slice(i + 1, i + 3), 16));
      i += 2;
    } else {
      out += { "\\": "\\", '"': '"', n: "\n", r: "\r", t: "\t" }[e] ?? "";
    }
  }
  throw new Error("a quoted text without its end");
}

// { ok, values: Map key -> {type, value}, fault }. A missing file is an empty, whole store.
export function readStore(path) {
  if (!existsSync(path)) return { ok: true, values: new Map(), missing: true };
  const bytes = readFileSync(path);
  const text = bytes.toString("latin1");  // byte for byte: the checksum is over bytes
  const fail = (fault) => ({ ok: false, values: new Map(), fault });
  const lines = text.split("\n");
  if (lines.pop() !== "") return fail("cut short");
  if (lines[0] !== "tallstack-prefs 1") return fail("no header");
  const endLine = lines[lines.length - 1] ?? "";
  const body = text.slice(0, text.length - endLine.length - 1);
  const entries = lines.slice(1, -1);
  const expected = `end ${entries.length} ${crc32(Buffer.from(body, "latin1")).toString(16).padStart(8, "0")}`;
  if (endLine !== expected) return fail(`end line "${endLine}", expected "${expected}"`);
  const values = new Map();
  try {
    for (const line of entries) {
      const type = line.slice(0, line.indexOf(" "));
      let at = type.length + 1;
      let key;
      if (line[at] === '"') [key, at] = quoted(line, at);
      else {
        const space = line.indexOf(" ", at);
        key = line.slice(at, space);
        at = space;
      }
      const raw = line.slice(at + 1);
      const value = type === "string" ? quoted(raw, 0)[0] : Number(raw.replace(/^(-?)inf$/, "$1Infinity"));
      values.set(Buffer.from(key, "latin1").toString("utf8"), {
        type,
        value: type === "string" ? Buffer.from(value, "latin1").toString("utf8") : value,
      });
    }
  } catch (e) {
    return fail(e.message);
  }
  return { ok: true, values };
}
