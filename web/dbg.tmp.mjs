import { startServer } from "./serve.mjs";
import { launchPhone } from "./test/phone.mjs";
const { server, url } = await startServer({ port: 0 });
const b = await launchPhone();
for (let i = 0; i < 3; ++i) {
const page = await b.context.newPage();
await page.addInitScript(() => {
  window.marks = {};
  const cs = WebAssembly.compileStreaming;
  WebAssembly.compileStreaming = (r) => { marks.compileStart = performance.now(); return cs(r).then((m) => { marks.compiled = performance.now(); return m; }); };
  const inst = WebAssembly.instantiate;
  WebAssembly.instantiate = (m, i) => { marks.instStart = performance.now(); return inst(m, i).then((x) => { marks.instantiated = performance.now(); return x; }); };
  document.addEventListener("DOMContentLoaded", () => (marks.dcl = performance.now())); const gc = HTMLCanvasElement.prototype.getContext; HTMLCanvasElement.prototype.getContext = function (...a) { const t = performance.now(); const r = gc.apply(this, a); (marks.ctx = marks.ctx || []).push([Math.round(t), Math.round(performance.now())]); return r; };
});
await page.goto(url);
await page.waitForFunction(() => window.tallstackFirstFrameMs !== undefined);
const m = await page.evaluate(() => ({ ...marks, first: tallstackFirstFrameMs, res: performance.getEntriesByType("resource").map((e) => [e.name.split("/").pop(), Math.round(e.startTime), Math.round(e.responseEnd)]) }));
console.log(JSON.stringify(m));
await page.close();
}
await b.close(); server.close();
