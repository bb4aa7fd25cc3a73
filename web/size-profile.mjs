// Where the wasm's bytes go: every function's code size from a build linked with
// --profiling-funcs (scripts/web-size-profile makes one), the biggest functions and the sums by
// family (nlohmann-json, std::function's thunks, libc++, libc, each of our src/ folders).
// Usage: node web/size-profile.mjs PROFILED.wasm [SRC_DIR] [--top N]
import { readdirSync, readFileSync } from "node:fs";
import path from "node:path";

// The code section's body sizes and the name section's function names.
export function wasmFunctions(bytes) {
  let p = 8;
  const u32 = () => {
    let r = 0, shift = 0, x;
    do { x = bytes[p++]; r += (x & 0x7f) * 2 ** shift; shift += 7; } while (x & 0x80);
    return r;
  };
  const skipLimits = () => { const flags = u32(); u32(); if (flags & 1) u32(); };
  let imported = 0, dataBytes = 0;
  const sizes = [], names = new Map();
  while (p < bytes.length) {
    const id = bytes[p++];
    const size = u32();
    const end = p + size;
    if (id === 2) {
      for (let n = u32(); n > 0; n--) {
        for (let k = 0; k < 2; k++) { const l = u32(); p += l; }   // module and field
        const kind = bytes[p++];
        if (kind === 0) { u32(); imported++; }
        else if (kind === 1) { p++; skipLimits(); }
        else if (kind === 2) skipLimits();
        else p += 2;              // global: type and mutability
      }
    } else if (id === 10) {
      for (let n = u32(); n > 0; n--) { const s = u32(); sizes.push(s); p += s; }
    } else if (id === 11) {
      dataBytes = size;
    } else if (id === 0) {
      const nameLength = u32();
      const section = bytes.toString("utf8", p, p + nameLength);
      p += nameLength;
      while (section === "name" && p < end) {
        const sub = bytes[p++];
        const subSize = u32();
        const subEnd = p + subSize;
        if (sub === 1) {
          for (let n = u32(); n > 0; n--) {
            const index = u32(); const l = u32();
            names.set(index, bytes.toString("utf8", p, p + l));
            p += l;
          }
        }
        p = subEnd;
      }
    }
    p = end;
  }
  const functions = sizes.map((size, i) => ({ size, name: names.get(i + imported) ?? `function ${i + imported}` }));
  return { functions, dataBytes };
}

// The qualified name of a demangled signature, without its return type, parameters and
// template arguments: "void std::__2::vector<int>::push_back(int&&)" -> ["std", "__2", "vector", "push_back"].
export function nameParts(demangled) {
  const text = demangled.replaceAll("(anonymous namespace)", "anon").replaceAll("operator()", "call");
  let depth = 0, cut = text.length;
  for (let i = 0; i < text.length; i++) {
    const c = text[i];
    if (c === "<") depth++;
    else if (c === ">") depth--;
    else if (c === "(" && depth === 0) { cut = i; break; }
  }
  let name = "";
  depth = 0;
  for (const c of text.slice(0, cut)) {
    if (c === "<") depth++;
    else if (c === ">") depth--;
    else if (depth === 0) name = c === " " ? "" : name + c;
  }
  return name.split("::").filter((part) => part && part !== "ts" && part !== "anon");
}

// Which src/ folder names each class, namespace and free function (first found wins).
export function ownersBySource(srcDir) {
  const owners = new Map();
  const add = (name, folder) => { if (!owners.has(name)) owners.set(name, folder); };
  const walk = (dir) => {
    for (const entry of readdirSync(dir, { withFileTypes: true })) {
      const full = path.join(dir, entry.name);
      if (entry.isDirectory()) { walk(full); continue; }
      if (!/\.(h|cpp)$/.test(entry.name)) continue;
      const folder = path.relative(srcDir, dir) || ".";
      add(entry.name.replace(/\.(h|cpp)$/, ""), folder);
      for (const line of readFileSync(full, "utf8").split("\n")) {
        // Definitions only: a folder that declares `class X;` ahead does not own X.
        const type = /^\s*(?:class|struct|namespace)\s+(?:TS_\w+\s+)?(\w+)(?!\s*;)/.exec(line);
        if (type) add(type[1], folder);
        const fn = /^(?!\s|#|\/\/|return\b|if\b|for\b|while\b)[\w:<>,*& ]*?\b(\w+)(?:::\w+)*\s*\(/.exec(line);
        if (fn) add(fn[1], folder);
      }
    }
  };
  walk(srcDir);
  return owners;
}

export function family(name, owners) {
  if (name.includes("nlohmann::")) return "nlohmann-json";
  if (name.includes("std::__2::__function::")) return "std::function thunks";
  const parts = nameParts(name);
  if (parts[0] === "std" || parts[0] === "__cxxabiv1") return "libc++";
  if (parts[0] === "glm") return "glm";
  if (parts[0]?.startsWith("stbi") || parts[0]?.startsWith("stbtt")) return "stb";
  for (const part of parts) if (owners.has(part)) return `src/${owners.get(part)}`;
  return parts.length === 1 ? "libc, compiler runtime" : "other";
}

export function profileReport(wasmPath, srcDir, top = 40) {
  const { functions, dataBytes } = wasmFunctions(readFileSync(wasmPath));
  const owners = ownersBySource(srcDir);
  const code = functions.reduce((sum, f) => sum + f.size, 0);
  const sums = new Map();
  for (const f of functions) {
    const key = family(f.name, owners);
    const s = sums.get(key) ?? { size: 0, count: 0 };
    s.size += f.size; s.count++;
    sums.set(key, s);
  }
  const pct = (n) => `${((100 * n) / code).toFixed(1).padStart(5)} %`;
  const lines = [`code ${code} B in ${functions.length} functions, data ${dataBytes} B`, "", "biggest functions:"];
  for (const f of [...functions].sort((a, b) => b.size - a.size).slice(0, top)) {
    lines.push(`${String(f.size).padStart(7)}  ${f.name.length > 150 ? f.name.slice(0, 147) + "..." : f.name}`);
  }
  lines.push("", "by family:");
  for (const [key, s] of [...sums].sort((a, b) => b[1].size - a[1].size)) {
    lines.push(`${String(s.size).padStart(7)} ${pct(s.size)}  ${String(s.count).padStart(5)} fns  ${key}`);
  }
  return lines.join("\n");
}

if (import.meta.url === `file://${process.argv[1]}`) {
  const args = process.argv.slice(2);
  const topAt = args.indexOf("--top");
  const top = topAt >= 0 ? Number(args.splice(topAt, 2)[1]) : 40;
  if (args.length < 1) {
    console.error("usage: node web/size-profile.mjs PROFILED.wasm [SRC_DIR] [--top N]");
    process.exit(2);
  }
  console.log(profileReport(args[0], args[1] ?? path.join(path.dirname(process.argv[1]), "../src"), top));
}
