// A file's version: the start of its SHA-256. The build puts it in the page's URLs
// (tallstack.wasm?v=...) and serve.mjs checks it, so a versioned URL always names one content.
import { createHash } from "node:crypto";

export const contentHash = (bytes) => createHash("sha256").update(bytes).digest("hex").slice(0, 16);
