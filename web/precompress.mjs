// The compressed forms the server picks from: FILE.br (brotli, best quality) and FILE.gz
// (gzip -9) beside each file of a folder. A form is written only when the file is newer than
// it, and left out when it would be no smaller; forms whose file is gone are removed.
import { promises as fs } from "node:fs";
import path from "node:path";
import { pathToFileURL } from "node:url";
import { promisify } from "node:util";
import { brotliCompress, constants, gzip } from "node:zlib";

const brotli = promisify(brotliCompress);
const gzipped = promisify(gzip);

// In the server's order of preference when a browser takes both equally.
export const encodings = [
  {
    name: "br",
    suffix: ".br",
    compress: (bytes) =>
      brotli(bytes, {
        params: {
          [constants.BROTLI_PARAM_QUALITY]: constants.BROTLI_MAX_QUALITY,
          [constants.BROTLI_PARAM_LGWIN]: constants.BROTLI_MAX_WINDOW_BITS,
          [constants.BROTLI_PARAM_SIZE_HINT]: bytes.length,
        },
      }),
  },
  { name: "gzip", suffix: ".gz", compress: (bytes) => gzipped(bytes, { level: 9 }) },
];

export const isCompressedForm = (name) => encodings.some((e) => name.endsWith(e.suffix));

// Written beside, then renamed: a server never sends half a file.
export async function writeWhole(file, bytes) {
  const part = path.join(path.dirname(file), `.${path.basename(file)}.part`);
  await fs.writeFile(part, bytes);
  await fs.rename(part, file);
}

async function mtime(file) {
  try {
    return (await fs.stat(file)).mtimeMs;
  } catch {
    return undefined;
  }
}

async function precompressFile(file) {
  const made = await mtime(file);
  let bytes;
  for (const { suffix, compress } of encodings) {
    const form = file + suffix;
    if ((await mtime(form)) >= made) continue;
    bytes ??= await fs.readFile(file);
    const packed = await compress(bytes);
    if (packed.length < bytes.length) await writeWhole(form, packed);
    else await fs.rm(form, { force: true });
  }
}

export async function precompressFolder(dir) {
  const entries = await fs.readdir(dir, { withFileTypes: true });
  const files = entries.filter((e) => e.isFile() && !e.name.startsWith(".")).map((e) => e.name);
  const originals = new Set(files.filter((name) => !isCompressedForm(name)));
  const orphans = files.filter(
    (name) => isCompressedForm(name) && !encodings.some((e) => name.endsWith(e.suffix) && originals.has(name.slice(0, -e.suffix.length))),
  );
  await Promise.all([
    ...[...originals].map((name) => precompressFile(path.join(dir, name))),
    ...orphans.map((name) => fs.rm(path.join(dir, name), { force: true })),
  ]);
}

// As a command (the floor page's build): node web/precompress.mjs DIR
if (process.argv[1] && import.meta.url === pathToFileURL(process.argv[1]).href) await precompressFolder(process.argv[2]);
