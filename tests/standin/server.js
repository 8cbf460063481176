#!/usr/bin/env node
// Stand-in game server: a test fixture on one loopback port serving "chooseServer", the Socket.IO endpoint
// (the reference socket.io server), the upload forms and a control channel. It plays a scenario file and
// records everything it receives. It decides nothing. With --rooms it also serves the stand-in realtime
// rooms service on the namespace "/rooms" of the same socket.io server (rooms.js). See README.md.
"use strict";

const fs = require("fs");
const http = require("http");
const https = require("https");
const os = require("os");
const path = require("path");
const crypto = require("crypto");
const readline = require("readline");
const { isDeepStrictEqual } = require("util");
const { Server } = require("socket.io");
const { WebSocketServer } = require("ws");
const { parseMultipart } = require("./multipart");
const { attachRooms, NAMESPACE: ROOMS_NAMESPACE } = require("./rooms");

// ---- command line -------------------------------------------------------------------------------------

function parseArgs(argv) {
  const opts = {
    host: "127.0.0.1", port: 0, tls: false, uploads: null, scenario: null, exitWithStdin: false,
    rooms: false, roomsTokens: null,
  };
  for (let i = 0; i < argv.length; i++) {
    const a = argv[i];
    const next = () => {
      if (i + 1 >= argv.length) fail(`${a} needs a value`);
      return argv[++i];
    };
    switch (a) {
      case "--host": opts.host = next(); break;
      case "--port": opts.port = Number(next()); break;
      case "--tls": opts.tls = true; break;
      case "--cert": opts.cert = next(); break;
      case "--key": opts.key = next(); break;
      case "--scenario": opts.scenario = next(); break;
      case "--uploads": opts.uploads = next(); break;
      case "--exit-with-stdin": opts.exitWithStdin = true; break;
      case "--ping-interval": opts.pingInterval = Number(next()); break;
      case "--ping-timeout": opts.pingTimeout = Number(next()); break;
      case "--max-payload": opts.maxPayload = Number(next()); break;
      case "--rooms": opts.rooms = true; break;
      case "--rooms-tokens": opts.rooms = true; opts.roomsTokens = next(); break;
      case "--help":
        process.stderr.write(fs.readFileSync(path.join(__dirname, "README.md"), "utf8"));
        process.exit(0);
        break;
      default: fail(`unknown argument ${a}`);
    }
  }
  if (opts.tls && (!opts.cert || !opts.key)) fail("--tls needs --cert and --key");
  return opts;
}

function fail(message) {
  process.stderr.write(`standin: ${message}\n`);
  process.exit(2);
}

function log(message) {
  process.stderr.write(`standin: ${message}\n`);
}

const opts = parseArgs(process.argv.slice(2));

// ---- scenario and record ------------------------------------------------------------------------------

function loadScenario(source) {
  const s = typeof source === "string" ? JSON.parse(fs.readFileSync(source, "utf8")) : source || {};
  return {
    chooseServer: s.chooseServer,
    engine: s.engine || {},
    onConnect: s.onConnect || [],
    requests: s.requests || {},
    hb: s.hb !== false,
    answerConnect: s.answerConnect !== false,
    uploads: s.uploads || {},
  };
}

let scenario = loadScenario(opts.scenario);
let silent = false;
let record = [];
let seq = 0;

function remember(item) {
  item.seq = ++seq;
  item.t = Date.now();
  record.push(item);
}

const uploadsDir = opts.uploads || fs.mkdtempSync(path.join(os.tmpdir(), "standin-uploads-"));
fs.mkdirSync(uploadsDir, { recursive: true });

// Replaces ${host}, ${port} and ${scheme} in every string of a JSON value, and ${req.KEY} with the text of
// member KEY of the request's "data" (empty when the request has none): an answer repeats what was asked
// for (the card a player discards) and still decides nothing.
function fillPlaceholders(value, request) {
  if (typeof value === "string") {
    return value
      .replace(/\$\{req\.([A-Za-z0-9_]+)\}/g, (_, key) => {
        const data = request && typeof request.data === "object" && request.data ? request.data : {};
        const v = data[key];
        return v === undefined || v === null ? "" : typeof v === "string" ? v : JSON.stringify(v);
      })
      .replace(/\$\{host\}/g, opts.host)
      .replace(/\$\{port\}/g, String(port))
      .replace(/\$\{scheme\}/g, opts.tls ? "https" : "http")
      .replace(/\$\{wsScheme\}/g, opts.tls ? "wss" : "ws");
  }
  if (Array.isArray(value)) return value.map((v) => fillPlaceholders(v, request));
  if (value && typeof value === "object") {
    const out = {};
    for (const [k, v] of Object.entries(value)) out[k] = fillPlaceholders(v, request);
    return out;
  }
  return value;
}

// ---- HTTP: chooseServer, uploads, control -------------------------------------------------------------

function sendJson(res, status, body) {
  const text = typeof body === "string" ? body : JSON.stringify(body);
  res.writeHead(status, { "Content-Type": "application/json", "Content-Length": Buffer.byteLength(text) });
  res.end(text);
}

// An answer configured in the scenario: {status, body} or a bare JSON value used as the body.
function configuredAnswer(answer, fallback) {
  if (answer === undefined) return fallback;
  if (answer && typeof answer === "object" && "status" in answer && "body" in answer)
    return { status: answer.status, body: fillPlaceholders(answer.body) };
  return { status: 200, body: fillPlaceholders(answer) };
}

function readBody(req) {
  return new Promise((resolve, reject) => {
    const chunks = [];
    req.on("data", (c) => chunks.push(c));
    req.on("end", () => resolve(Buffer.concat(chunks)));
    req.on("error", reject);
  });
}

async function onHttp(req, res) {
  const url = new URL(req.url, "http://standin");
  const p = url.pathname;
  try {
    if (p.startsWith("/__control/")) {
      const body = req.method === "POST" ? await readBody(req) : Buffer.alloc(0);
      const command = body.length ? JSON.parse(body.toString("utf8")) : {};
      command.op = p.slice("/__control/".length);
      if (url.searchParams.has("since")) command.since = Number(url.searchParams.get("since"));
      return sendJson(res, 200, await control(command));
    }
    if (req.method === "GET" && p.endsWith("/chooseServer")) {
      remember({ kind: "http", method: req.method, path: p, query: Object.fromEntries(url.searchParams) });
      const a = configuredAnswer(scenario.chooseServer, {
        status: 200,
        body: fillPlaceholders({ host: "${host}", port: "${port}" }),
      });
      return sendJson(res, a.status, a.body);
    }
    const uploadName = p.endsWith("/fileUpload") ? "fileUpload" : /\/uploadDocument\/?$/.test(p) ? "uploadDocument/" : null;
    if (req.method === "POST" && uploadName) return onUpload(req, res, p, uploadName);
    sendJson(res, 404, { error: "not found" });
  } catch (e) {
    log(`HTTP ${req.method} ${p} failed: ${e.message}`);
    sendJson(res, 400, { error: e.message });
  }
}

async function onUpload(req, res, p, name) {
  const body = await readBody(req);
  const form = parseMultipart(req.headers["content-type"] || "", body);
  const files = form.files.map((f) => {
    const saved = path.join(uploadsDir, `${seq + 1}-${path.basename(f.filename || "file")}`);
    fs.writeFileSync(saved, f.data);
    return {
      field: f.field,
      filename: f.filename,
      contentType: f.contentType,
      size: f.data.length,
      sha256: crypto.createHash("sha256").update(f.data).digest("hex"),
      saved,
    };
  });
  remember({ kind: "upload", path: p, form: name, fields: form.fields, files });
  // {"drop": true}: the connection ends with no answer (the client sees a transport error).
  if (scenario.uploads[name] && scenario.uploads[name].drop === true) return req.socket.destroy();
  const a = configuredAnswer(scenario.uploads[name], {
    status: 200,
    body: { status: "success", path: files.length ? `/uploads/${path.basename(files[0].saved)}` : "" },
  });
  sendJson(res, a.status, a.body);
}

const server = opts.tls
  ? https.createServer({ key: fs.readFileSync(opts.key), cert: fs.readFileSync(opts.cert) }, onHttp)
  : http.createServer(onHttp);
let port = opts.port;

// ---- raw WebSocket echo, the yardstick for round trips -------------------------------------------------

const echo = new WebSocketServer({ noServer: true });
echo.on("connection", (ws) => ws.on("message", (data, isBinary) => ws.send(data, { binary: isBinary })));
server.on("upgrade", (req, socket, head) => {
  if (new URL(req.url, "http://standin").pathname === "/__echo")
    echo.handleUpgrade(req, socket, head, (ws) => echo.emit("connection", ws, req));
});

// ---- Socket.IO ----------------------------------------------------------------------------------------

const io = new Server(server, {
  pingInterval: opts.pingInterval ?? scenario.engine.pingInterval ?? 25000,
  pingTimeout: opts.pingTimeout ?? scenario.engine.pingTimeout ?? 20000,
  maxHttpBufferSize: opts.maxPayload ?? scenario.engine.maxHttpBufferSize ?? 1e6,
  transports: ["websocket", "polling"],
  destroyUpgrade: false,
});

const TYPE_DIGIT = { open: "0", close: "1", ping: "2", pong: "3", message: "4", upgrade: "5", noop: "6" };

// The frames of a rooms connection are not recorded here: the rooms service keeps its own record, which
// holds no token.
const ROOMS_FRAME = new RegExp(`^\\d(\\d+-)?${ROOMS_NAMESPACE}[,]`);

io.engine.on("connection", (conn) => {
  remember({ kind: "connection", eio: conn.id });
  let roomsLink = false;
  conn.on("packet", (packet) => {
    const data = typeof packet.data === "string" ? packet.data : packet.data === undefined ? "" : "<binary>";
    if (roomsLink || (packet.type === "message" && ROOMS_FRAME.test(data))) {
      roomsLink = true;
      return;
    }
    remember({ kind: "frame", eio: conn.id, frame: (TYPE_DIGIT[packet.type] ?? "?") + data });
  });
  conn.on("close", (reason) => remember({ kind: "closed", eio: conn.id, reason }));
});

// A scenario that never answers the namespace connect.
io.use((socket, next) => {
  if (scenario.answerConnect) next();
});

io.on("connection", (socket) => {
  remember({ kind: "connect", sid: socket.id, eio: socket.conn.id });
  socket.on("disconnect", (reason) => remember({ kind: "disconnect", sid: socket.id, reason }));
  socket.onAny((event, ...args) => {
    remember({ kind: "event", sid: socket.id, event, args });
    if (silent) return;
    if (event === "hb" && scenario.hb) return socket.emit("hb", args[0] ?? null);
    if (event === "req") onRequest(socket, args[0]);
  });
  play(socket, scenario.onConnect, null);
});

const rooms = opts.rooms ? attachRooms(io, { tokensFile: opts.roomsTokens, log }) : null;

// Requests carry an envelope {"en": name, "data": ...}, as an object or as its JSON text.
function onRequest(socket, arg) {
  let envelope = arg;
  if (typeof arg === "string") {
    try {
      envelope = JSON.parse(arg);
    } catch {
      return log(`unparsable request ${arg.slice(0, 80)}`);
    }
  }
  const en = envelope && typeof envelope === "object" ? envelope.en : undefined;
  const actions = scenario.requests[en] ?? scenario.requests["*"];
  if (!actions) return log(`no answer for request ${JSON.stringify(en)}`);
  play(socket, actions, envelope);
  (socket.data.seen ??= new Set()).add(en);
}

// An action may hold "when" and "unless": members that the request's "data" must (or must not all) hold,
// each compared by JSON value (arrays and objects too: "source": [6, 4]); and "after" / "before": a request
// name this client must (or must not) have sent earlier.
function holds(members, request) {
  const data = request && typeof request.data === "object" && request.data ? request.data : {};
  return Object.entries(members).every(([k, v]) => isDeepStrictEqual(data[k], v));
}

function play(socket, actions, request) {
  for (const action of actions) {
    if (action.when && !holds(action.when, request)) continue;
    if (action.unless && holds(action.unless, request)) continue;
    const seen = socket.data.seen ?? new Set();
    if (action.after && !seen.has(action.after)) continue;
    if (action.before && seen.has(action.before)) continue;
    if (action.delayMs) setTimeout(() => perform(socket, action, request), action.delayMs);
    else perform(socket, action, request);
  }
}

// ---- pool tables: the two clients of one table, known from its "PLAYPOOL" -------------------------------
// The stand-in relays and times; it decides nothing. Each table keeps its players by user id (a client that
// comes back replaces its old connection), the last turn report and the turn timer.

const tables = new Map();  // table id -> {players: Map(user id -> socket), last, timer, answered: Set}
const tableOfUser = new Map();  // user id -> table id

function tableOf(socket) {
  return socket.data.table ? tables.get(socket.data.table) : undefined;
}

function seat(socket, tbid, uid) {
  if (!tbid || !uid) return log(`a table needs "tbid" and "uid"`);
  let t = tables.get(tbid);
  if (!t) tables.set(tbid, (t = { players: new Map(), last: null, timer: null, answered: new Set() }));
  t.players.set(uid, socket);
  tableOfUser.set(uid, tbid);
  socket.data.table = tbid;
  socket.data.uid = uid;
}

// The clients an answer goes to: "self" (default), "other" (the other client at the table) or "both".
function targets(socket, to) {
  if (!to || to === "self") return [socket];
  const t = tableOf(socket);
  if (!t) {
    log(`an answer to ${JSON.stringify(to)} outside a table goes to the sender`);
    return [socket];
  }
  const all = [...t.players.values()].filter((s) => s.connected);
  return to === "both" ? all : all.filter((s) => s !== socket);
}

function emitTo(list, arg) {
  for (const s of list) s.emit("res", arg);
}

// The turn report relayed with the keys its receivers read ("turnId", "allballs"), kept for a rejoin, and
// the turn timer restarted: without a report in time, "TIMEOUT" names the turn holder to both clients.
function relayTurn(socket, spec, request) {
  const t = tableOf(socket);
  const data = request && typeof request.data === "object" && request.data ? request.data : {};
  const relayed = { ...data, turnId: data.tid ?? "", allballs: data.finalballposlist ?? [] };
  if (!t) return log("a turn report outside a table");
  t.last = relayed;
  emitTo(targets(socket, spec.to ?? "other"), { en: "TURNPASS", data: relayed });
  if (t.timer) clearTimeout(t.timer);
  t.timer = null;
  t.expire = () => {
    t.timer = null;
    emitTo([...t.players.values()].filter((s) => s.connected), { en: "TIMEOUT", data: { timeout: relayed.turnId } });
  };
  if (spec.turnMs) t.timer = setTimeout(t.expire, spec.turnMs);
}

// Every running turn timer set to run out `ms` from now (a test's "the turn runs out now").
function turnTimers(ms) {
  let count = 0;
  for (const t of tables.values()) {
    if (!t.timer || !t.expire) continue;
    clearTimeout(t.timer);
    t.timer = setTimeout(t.expire, ms);
    count++;
  }
  return count;
}

// The rejoin answer: the template's "RJT_GTI" with the table of the asking user and its last turn report.
function rejoinTable(socket, spec, request) {
  const uid = request?.data?._id ?? "";
  const tbid = tableOfUser.get(uid);
  if (!tbid) return log(`no running table for ${JSON.stringify(uid)}`);
  seat(socket, tbid, uid);
  const t = tables.get(tbid);
  const res = fillPlaceholders(spec.res, request);
  const last = t.last ?? {};
  const from = (k) => (last[k] !== undefined ? { [k]: last[k] } : {});
  res.data = {
    ...res.data,
    tbid,
    ...from("turnId"),
    ...from("allballs"),
    ...from("potedballList"),
    ...from("solidballList"),
    ...from("stripesballList"),
    ...from("availableballList"),
    ...from("solidballuserid"),
    ...from("stripesballuserid"),
    ...(last.isballdecided !== undefined ? { isballdecided: String(last.isballdecided) } : {}),
  };
  socket.emit("res", res);
}

function perform(socket, action, request) {
  if (action.seat) seat(socket, request?.data?.tbid, request?.data?.uid);
  // "tableFull": only once both players of the sender's table are seated.
  if (action.tableFull && (tableOf(socket)?.players.size ?? 0) < 2) return;
  if (action.relayTurn) relayTurn(socket, action.relayTurn, request);
  if (action.rejoinTable) rejoinTable(socket, action.rejoinTable, request);
  if (action.stopTimer) {
    const t = tableOf(socket);
    if (t && t.timer) clearTimeout(t.timer);
    if (t) t.timer = null;
  }
  if (action.res !== undefined) {
    // "oncePerTable": the first such answer of a table goes out, later ones are logged and dropped.
    const t = tableOf(socket);
    if (action.oncePerTable && t && t.answered.has(action.oncePerTable))
      return log(`${action.oncePerTable} already answered at table ${socket.data.table}`);
    if (action.oncePerTable && t) t.answered.add(action.oncePerTable);
    const arg = fillPlaceholders(action.res, request);
    emitTo(targets(socket, action.to), action.asText ? JSON.stringify(arg) : arg);
  }
  if (action.resText !== undefined) socket.emit("res", action.resText);
  if (action.event !== undefined) socket.emit(action.event, fillPlaceholders(action.arg ?? null, request));
  if (action.echo) socket.emit("res", request);
  if (action.flood) flood(socket, action.flood, request);
  if (action.silent !== undefined) silent = !!action.silent;
  if (action.disconnect) socket.disconnect(true);
  if (action.drop) dropTransport(socket.conn);
  if (action.restart) restart(action.downMs ?? 500);
}

// Sends `count` copies of one event as pre-encoded WebSocket frames in a single write, so that the
// server is never what limits a client's receive rate.
function flood(socket, spec, request) {
  const count = spec.count ?? request?.data?.n ?? 1000;
  const text = "42" + JSON.stringify([spec.event ?? "res", fillPlaceholders(spec.arg ?? null)]);
  const payload = Buffer.from(text, "utf8");
  const header =
    payload.length < 126
      ? Buffer.from([0x81, payload.length])
      : Buffer.from([0x81, 126, payload.length >> 8, payload.length & 0xff]);
  if (payload.length > 0xffff) throw new Error("flood event too large");
  const frame = Buffer.concat([header, payload]);
  const all = Buffer.alloc(frame.length * count);
  for (let i = 0; i < count; i++) frame.copy(all, i * frame.length);
  const ws = socket.conn.transport && socket.conn.transport.socket;
  if (!ws || !ws._socket) return log("flood needs the websocket transport");
  ws._socket.write(all);
}

function dropTransport(conn) {
  const ws = conn.transport && conn.transport.socket;
  if (ws && typeof ws.terminate === "function") ws.terminate();
  else if (conn.request && conn.request.socket) conn.request.socket.destroy();
}

// ---- stop and restart ---------------------------------------------------------------------------------

let listening = false;

function start() {
  return new Promise((resolve, reject) => {
    server.once("error", reject);
    server.listen(port, opts.host, () => {
      server.off("error", reject);
      port = server.address().port;
      listening = true;
      resolve();
    });
  });
}

function stop() {
  if (!listening) return;
  listening = false;
  server.close();
  for (const conn of Object.values(io.engine.clients)) dropTransport(conn);  // every namespace's
  for (const c of echo.clients) c.terminate();
  if (server.closeAllConnections) server.closeAllConnections();
}

function restart(downMs) {
  stop();
  setTimeout(() => start().then(() => log(`restarted on port ${port}`), (e) => log(`restart failed: ${e.message}`)), downMs);
}

// ---- control ------------------------------------------------------------------------------------------

// The game-link clients; with `uid`, only the one seated at a pool table as that user.
function sockets(uid) {
  return [...io.of("/").sockets.values()].filter((s) => uid === undefined || s.data.uid === uid);
}

async function control(c) {
  if (typeof c.op === "string" && c.op.startsWith("rooms.")) {
    if (!rooms) throw new Error("the rooms service is off (start with --rooms)");
    return rooms.control(c);
  }
  switch (c.op) {
    case "record":
      return { items: c.since ? record.filter((i) => i.seq > c.since) : record };
    case "clear":
      record = [];
      return { ok: true };
    case "clients":
      return { clients: sockets().map((s) => ({ sid: s.id, eio: s.conn.id })) };
    case "push":
      for (const s of sockets(c.uid)) perform(s, c, null);
      return { ok: true, clients: sockets(c.uid).length };
    case "drop":
      for (const s of sockets(c.uid)) dropTransport(s.conn);
      return { ok: true };
    case "turnTimer":
      // A timer holds at most 2^31 - 1 ms; anything else (not a number, negative) is refused.
      if (!Number.isFinite(c.ms) || c.ms < 0 || c.ms > 2147483647) return { ok: false, error: "ms: 0 to 2147483647" };
      return { ok: true, timers: turnTimers(c.ms) };
    case "disconnect":
      for (const s of sockets()) s.disconnect(true);
      return { ok: true };
    case "silent":
      silent = c.on !== false;
      return { ok: true };
    case "scenario":
      scenario = loadScenario(c.file ?? c.scenario);
      return { ok: true };
    case "restart":
      setTimeout(() => restart(c.downMs ?? 500), 10);
      return { ok: true };
    case "stop":
      stop();
      return { ok: true };
    case "start":
      if (!listening) await start();
      return { ok: true, port };
    default:
      throw new Error(`unknown control op ${JSON.stringify(c.op)}`);
  }
}

// Control over standard input: one JSON command per line, one JSON answer per line on standard output.
readline.createInterface({ input: process.stdin }).on("line", async (line) => {
  if (!line.trim()) return;
  let answer;
  try {
    answer = await control(JSON.parse(line));
  } catch (e) {
    answer = { error: e.message };
  }
  process.stdout.write(JSON.stringify(answer) + "\n");
});
process.stdin.on("end", () => {
  if (opts.exitWithStdin) process.exit(0);
});
process.on("SIGTERM", () => process.exit(0));

start().then(
  () => {
    process.stdout.write(`${port}\n`);
    log(`listening on ${opts.tls ? "https" : "http"}://${opts.host}:${port}, uploads in ${uploadsDir}`);
  },
  (e) => fail(`cannot listen: ${e.message}`),
);
