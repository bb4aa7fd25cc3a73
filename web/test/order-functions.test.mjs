// The wasm's functions laid out for the compressor: by signature, small to large, nothing else moved.
import assert from "node:assert/strict";
import { test } from "node:test";

import { orderFunctions } from "../order-functions.mjs";

const module = (...items) => ["(module", ...items, ")"].join("\n");
const big = ' (func $0 (param $0 i32) (result i32)\n  (i32.add\n   (local.get $0)\n   (call $2)\n  )\n )';
const noArgs = " (func $1\n  (nop)\n )";
const small = " (func $2 (param $0 i32) (result i32)\n  (local.get $0)\n )";
const small2 = " (func $3 (param $0 i32) (result i32)\n  (local.get $0)\n )";

test("functions go by signature, then small to large, ties as they were; the rest stays", () => {
  const text = module(' (type $t (func))', ' (import "env" "f" (func $fimport$0))', big, noArgs, small, small2,
    ' (export "main" (func $0))');
  assert.equal(orderFunctions(text), module(' (type $t (func))', ' (import "env" "f" (func $fimport$0))', noArgs, small,
    small2, big, ' (export "main" (func $0))'));
});

test("a module without functions is left as it is; functions apart from each other are refused", () => {
  const none = module(' (memory $0 1)');
  assert.equal(orderFunctions(none), none);
  assert.throws(() => orderFunctions(module(big, ' (export "main" (func $0))', small)), /not one run/);
});
