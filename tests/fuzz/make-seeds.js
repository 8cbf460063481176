// Writes the fuzz targets' seed corpora into OUT/<target>/: the envelopes of the stand-in's scenarios and of
// the scene tests, the frames the socket carries, and the rooms service's wire forms.
// Usage: node make-seeds.js OUT
"use strict";

const fs = require("fs");
const path = require("path");

const out = process.argv[2];
if (!out) {
  process.stderr.write("usage: node make-seeds.js OUT\n");
  process.exit(2);
}
const top = path.join(__dirname, "..", "..");
const SCENES = 6;  // the dispatcher target's scene count: its first byte picks one

function files(dir, ext) {
  const found = [];
  for (const e of fs.readdirSync(dir, { withFileTypes: true })) {
    const p = path.join(dir, e.name);
    if (e.isDirectory()) found.push(...files(p, ext));
    else if (p.endsWith(ext)) found.push(p);
  }
  return found.sort();
}

// Every envelope ({"en": ...}) of the scenarios, and every one the scene tests hand the dispatcher whole.
const envelopes = new Map();
function collect(value) {
  if (Array.isArray(value)) return value.forEach(collect);
  if (!value || typeof value !== "object") return;
  if (typeof value.en === "string") envelopes.set(JSON.stringify(value), value);
  Object.values(value).forEach(collect);
}
const scenarios = files(path.join(top, "tests", "standin", "scenarios"), ".json");
for (const f of scenarios) collect(JSON.parse(fs.readFileSync(f, "utf8")));
for (const f of files(path.join(top, "tests", "scene"), ".cpp")) {
  for (const m of fs.readFileSync(f, "utf8").matchAll(/R"\((\{"en".*?)\)"/g)) {
    try {
      collect(JSON.parse(m[1]));
    } catch {
      // split over several literals: not a seed
    }
  }
}

function write(target, items) {
  const dir = path.join(out, target);
  fs.rmSync(dir, { recursive: true, force: true });
  fs.mkdirSync(dir, { recursive: true });
  items.forEach((bytes, i) => fs.writeFileSync(path.join(dir, `seed-${String(i).padStart(4, "0")}`), bytes));
}

const texts = [...envelopes.keys()];
// The scene byte goes round the scenes, so that each kind of envelope reaches several of them.
write("dispatcher", texts.map((t, i) => Buffer.concat([Buffer.from([i % SCENES]), Buffer.from(t)])));

write("json_reader", [
  ...texts,
  ...scenarios.map((f) => fs.readFileSync(f)),
  "[]", "{}", "0", "-0", "1e400", "-1.5E-3", "18446744073709551616", "-9223372036854775809",
  "\"\\ud83d\\ude00\"", "\"\\u0000\"", "[1,[2,{\"a\":[3]}]]", "{\"k\":1,\"k\":2}", "\"caf\u00e9\"",
]);

const handshake = { sid: "s1", upgrades: [], pingInterval: 25000, pingTimeout: 20000, maxPayload: 1000000 };
write("packet_decoder", [
  "0" + JSON.stringify(handshake), "1", "2", "3", "2probe", "6", "40", "40{\"sid\":\"n1\"}", "41",
  "44{\"message\":\"Invalid namespace\"}", "40/rooms,", "42[\"hb\"]", "421[\"req\",{}]", "43/rooms,5[]",
  "451-[\"up\",{\"_placeholder\":true,\"num\":0}]",
  ...texts.slice(0, 200).map((t) => "42" + JSON.stringify(["res", JSON.parse(t)])),
  ...texts.slice(0, 50).map((t) => "42" + JSON.stringify(["res", t])),
]);

// Server WebSocket frames (unmasked), after a byte that picks the size of the reads.
const wsFrame = (first, payload) => {
  const body = Buffer.from(payload);
  const n = body.length;
  const head = n < 126 ? Buffer.from([first, n])
    : n < 65536 ? Buffer.from([first, 126, n >> 8, n & 0xff])
    : Buffer.concat([Buffer.from([first, 127]), (() => { const b = Buffer.alloc(8); b.writeBigUInt64BE(BigInt(n)); return b; })()]);
  return Buffer.concat([head, body]);
};
const wsEvents = texts.slice(0, 20).map((t) => wsFrame(0x81, "42" + JSON.stringify(["res", JSON.parse(t)])));
write("websocket_reader", [
  Buffer.concat([Buffer.from([7]), ...wsEvents]),
  Buffer.concat([Buffer.from([0]), wsFrame(0x01, "42[\"res\","), wsFrame(0x89, "p"), wsFrame(0x80, "1]"),
    wsFrame(0x82, "\u0000\u0001"), wsFrame(0x88, "\u0003\u00e8")]),
  Buffer.concat([Buffer.from([63]), wsFrame(0x81, "x".repeat(300)), wsFrame(0x81, "\u00e9t\u00e9")]),
  Buffer.concat([Buffer.from([3]), wsFrame(0x81, "ok"), Buffer.from([0x81, 0x81, 1, 2, 3, 4, 0x61])]),
  Buffer.concat([Buffer.from([5]), wsFrame(0xc1, "rsv"), wsFrame(0x81, "\u00ff")]),
]);

// Rooms content: a tag byte, then the value (little-endian; texts and arrays carry a LEB128 count).
const T = { none: 0, bool: 1, i32: 2, f32: 3, f64: 4, text: 5, vec3: 6, quat: 7, array: 8, texts: 9, vec3s: 10 };
const f32 = (...v) => Buffer.concat(v.map((x) => { const b = Buffer.alloc(4); b.writeFloatLE(x); return b; }));
const i32 = (x) => { const b = Buffer.alloc(4); b.writeInt32LE(x); return b; };
const f64 = (x) => { const b = Buffer.alloc(8); b.writeDoubleLE(x); return b; };
const text = (s) => Buffer.concat([Buffer.from([Buffer.byteLength(s)]), Buffer.from(s)]);
const tag = (t, ...rest) => Buffer.concat([Buffer.from([t]), ...rest]);
const ball = tag(T.array, Buffer.from([3]), tag(T.i32, i32(7)), tag(T.vec3, f32(1.5, -2, 0.25)),
  tag(T.quat, f32(0, 0, 0, 1)));
const content = [
  tag(T.none), tag(T.bool, Buffer.from([1])), tag(T.i32, i32(-5)), tag(T.f32, f32(3.25)), tag(T.f64, f64(10.5)),
  tag(T.text, text("EightBallPool")), ball, tag(T.texts, Buffer.from([2]), text("a"), text("\u00e9")),
  tag(T.vec3s, Buffer.from([2]), f32(1, 2, 3), f32(4, 5, 6)),
];
write("rooms_codec", [
  ...content,
  ...content.map((b) => b.toString("base64")),
  JSON.stringify({ tbl: ["i", 0], isAvailable: ["b", true], pooltype: ["s", "EightBallPool"], bootvalue: ["d", 10],
    ratio: ["f", 0.5] }),
]);
process.stdout.write(`make-seeds: ${texts.length} envelopes from ${scenarios.length} scenarios and the scene tests\n`);
