// The preference store's text form (docs/preferences.md), as the browser's storage holds it
// under "tallstack.prefs": what a phone may come with, and what a page saved there.
import { crc32 } from "node:zlib";

// The store of `entries` ("int KEY VALUE" lines): sorted by key, then the end line with their
// count and the CRC-32 of everything before it.
export function storeOf(entries) {
  const key = (e) => Buffer.from(e.split(" ")[1]);
  const sorted = [...entries].sort((a, b) => Buffer.compare(key(a), key(b)));
  const body = ["tallstack-prefs 1", ...sorted].map((l) => l + "\n").join("");
  return `${body}end ${entries.length} ${crc32(body).toString(16).padStart(8, "0")}\n`;
}

// `text` with its int `key` set to `value`.
export function withInt(text, key, value) {
  const entries = text.split("\n").slice(1).filter((l) => l && !l.startsWith("end ") && !l.startsWith(`int ${key} `));
  return storeOf([...entries, `int ${key} ${value}`]);
}

// An int of the store; NaN when it has none.
export const storedInt = (text, key) => Number(new RegExp(`^int ${key} (-?\\d+)$`, "m").exec(text)?.[1] ?? NaN);
