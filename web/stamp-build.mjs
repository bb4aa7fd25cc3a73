#!/usr/bin/env node
// Finishes the web build in DIST. The program's files (all but the few known by their name)
// get a version, their content hash, which the page puts in their URLs so a browser may keep
// them for good; the service worker gets the build's name, a hash of everything, and the list
// of files to keep offline; then every file gets its compressed forms (precompress.mjs).
// Usage: node web/stamp-build.mjs DIST PAGE_TEMPLATE WORKER_TEMPLATE
import { promises as fs } from "node:fs";
import path from "node:path";
import { fileURLToPath } from "node:url";

import { contentHash } from "./content-hash.mjs";
import { isCompressedForm, precompressFolder, writeWhole } from "./precompress.mjs";

// Asked for by these names (the page, its worker, the manifest and the favicon the page links), so
// always revalidated.
export const namedFiles = { page: "index.html", worker: "sw.js", manifest: "manifest.webmanifest", favicon: "icons/favicon-32.png" };

// The template with each %TOKEN% replaced by its value; a token it lacks is a broken template.
function fill(template, where, values) {
  let text = template;
  for (const [token, value] of Object.entries(values)) {
    const mark = `%${token}%`;
    if (!text.includes(mark)) throw new Error(`${where} has no ${mark}`);
    text = text.replaceAll(mark, value);
  }
  return text;
}

// The page and the worker as they are sent: without their comments, indentation and blank
// lines, which are for the people who read the source (neither holds a multi-line string).
export function slimText(text) {
  return text
    .replace(/\/\*[\s\S]*?\*\//g, "")
    .split("\n")
    .map((line) => line.trim())
    .filter((line) => line !== "" && !line.startsWith("//"))
    .join("\n");
}

export async function stampBuild({ dist, pageTemplate, workerTemplate }) {
  const entries = await fs.readdir(dist, { withFileTypes: true });
  const named = new Set(Object.values(namedFiles));
  const programNames = entries
    .filter((e) => e.isFile() && !e.name.startsWith(".") && !isCompressedForm(e.name) && !named.has(e.name))
    .map((e) => e.name)
    .sort();
  const files = {};
  for (const name of programNames) {
    const bytes = await fs.readFile(path.join(dist, name));
    files[name] = { v: contentHash(bytes), size: bytes.length };
  }

  const page = slimText(fill(await fs.readFile(pageTemplate, "utf8"), pageTemplate, { TALLSTACK_FILES: JSON.stringify(files) }));
  const workerText = slimText(await fs.readFile(workerTemplate, "utf8"));
  let manifest = null;
  try {
    manifest = await fs.readFile(path.join(dist, namedFiles.manifest));
  } catch {}
  // The tab's favicon stays with the page offline (the install icons are the browser's to keep).
  let favicon = null;
  try {
    favicon = await fs.readFile(path.join(dist, namedFiles.favicon));
  } catch {}
  const kept = [
    "./",
    ...(manifest ? [namedFiles.manifest] : []),
    ...(favicon ? [namedFiles.favicon] : []),
    ...programNames.map((n) => `${n}?v=${files[n].v}`),
  ];
  const build = contentHash(
    JSON.stringify([contentHash(page), manifest && contentHash(manifest), favicon && contentHash(favicon), contentHash(workerText), kept]),
  );
  const worker = fill(workerText, workerTemplate, {
    TALLSTACK_CACHE: JSON.stringify(`tallstack-${build}`),
    TALLSTACK_FILES: JSON.stringify(kept),
  });

  await writeWhole(path.join(dist, namedFiles.page), page);
  await writeWhole(path.join(dist, namedFiles.worker), worker);
  await precompressFolder(dist);
  return { build, files };
}

if (process.argv[1] && path.resolve(process.argv[1]) === fileURLToPath(import.meta.url)) {
  const [dist, pageTemplate, workerTemplate] = process.argv.slice(2);
  if (!dist || !pageTemplate || !workerTemplate) {
    console.error("usage: stamp-build.mjs DIST PAGE_TEMPLATE WORKER_TEMPLATE");
    process.exit(2);
  }
  stampBuild({ dist, pageTemplate, workerTemplate }).catch((e) => {
    console.error(`stamp-build: ${e.message}`);
    process.exit(1);
  });
}
