// Stand-in realtime rooms service: the "/rooms" namespace of the stand-in server's socket.io server, using
// its rooms: the players active in a room are the members of the socket.io room of the same name. It keeps
// the service's contract (custom authentication by token, lobby, random join by typed properties, create,
// player time-to-live, rejoin, relay of events to the room's other players) and injects faults on request.
// server.js attaches it when asked (--rooms, --rooms-tokens FILE) and hands it the control commands whose
// op starts with "rooms.". See README.md.
"use strict";

const crypto = require("crypto");
const fs = require("fs");

const NAMESPACE = "/rooms";

// Attaches the service to `io`; `tokensFile` (optional) holds {"user": "token"}. Returns its control.
function attachRooms(io, { tokensFile, log }) {
  const nsp = io.of(NAMESPACE);

  // ---- the test-only token check: only digests are kept, compared in constant time ----------------------

  const tokenDigests = new Map();
  const digest = (text) => crypto.createHash("sha256").update(String(text), "utf8").digest();

  function setTokens(map) {
    tokenDigests.clear();
    for (const [user, token] of Object.entries(map || {})) tokenDigests.set(user, digest(token));
  }

  function tokenValid(username, token) {
    const want = tokenDigests.get(username);
    return !!want && typeof token === "string" && crypto.timingSafeEqual(want, digest(token));
  }

  if (tokensFile) setTokens(JSON.parse(fs.readFileSync(tokensFile, "utf8")));

  // ---- clock, faults and record -----------------------------------------------------------------------

  let offset = 0;  // moved by the "advance" command: time-to-live runs without waiting
  const now = () => Date.now() + offset;

  const faults = { dropNext: 0, delayMs: 0, loss: 0 };
  let rngState = 1;
  function random() {  // mulberry32: a seeded loss pattern repeats
    rngState = (rngState + 0x6d2b79f5) | 0;
    let t = Math.imul(rngState ^ (rngState >>> 15), 1 | rngState);
    t = (t + Math.imul(t ^ (t >>> 7), 61 | t)) ^ t;
    return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
  }

  let record = [];
  let seq = 0;
  function remember(item) {
    record.push({ seq: ++seq, ...item });
    if (record.length > 10000) record.splice(0, record.length - 10000);
  }

  // ---- rooms ------------------------------------------------------------------------------------------

  const rooms = new Map();  // name -> room, in creation order (oldest first)
  let roomCount = 0;
  let online = true;
  let dropped = 0;
  const held = [];  // delayed events: { due, room, ev, from }

  function view(room) {
    return {
      name: room.name,
      props: room.props,
      lobbyKeys: room.lobbyKeys,
      maxPlayers: room.maxPlayers,
      playerTtl: room.playerTtl,
      emptyRoomTtl: room.emptyRoomTtl,
      open: room.open,
      visible: room.visible,
      players: room.seats.map((s) => ({ id: room.publishUserId ? s.userId : "", actor: s.actor, active: s.active })),
    };
  }

  const seatOf = (room, userId) => room.seats.find((s) => s.userId === userId);
  const sameTyped = (a, b) => Array.isArray(a) && Array.isArray(b) && a.length === 2 && b.length === 2 &&
    a[0] === b[0] && a[1] === b[1];

  // Tells every active player of the room but `except`.
  function tellRoom(room, name, arg, except) {
    for (const s of room.seats) if (s.active && s.socket && s.socket !== except) s.socket.emit(name, arg);
  }

  function playerJson(seat) { return { id: seat.userId, actor: seat.actor, active: seat.active }; }

  function sweep(room) {
    if (room.seats.length > 0) {
      room.emptySince = -1;
      return;
    }
    if (room.emptySince < 0) room.emptySince = now();
    if (now() - room.emptySince >= room.emptyRoomTtl) {
      rooms.delete(room.name);
      remember({ kind: "roomGone", room: room.name });
    }
  }

  // The socket leaves its room: its seat stays inactive for the time-to-live, or goes at once.
  function leaveRoom(socket, inactive) {
    const room = socket.data.room && rooms.get(socket.data.room);
    socket.data.room = null;
    if (!room) return;
    socket.leave(room.name);
    const seat = room.seats.find((s) => s.socket === socket);
    if (!seat) return;
    if (inactive && room.playerTtl !== 0) {
      seat.active = false;
      seat.socket = null;
      seat.expires = room.playerTtl < 0 ? -1 : now() + room.playerTtl;
    } else {
      room.seats.splice(room.seats.indexOf(seat), 1);
      seat.active = false;
    }
    remember({ kind: "left", room: room.name, userId: seat.userId, inactive: room.seats.includes(seat) });
    tellRoom(room, "left", { player: playerJson(seat), room: view(room) });
    sweep(room);
  }

  function expire() {
    for (const room of [...rooms.values()]) {
      for (const seat of [...room.seats]) {
        if (!seat.active && seat.expires >= 0 && seat.expires <= now()) {
          room.seats.splice(room.seats.indexOf(seat), 1);
          remember({ kind: "expired", room: room.name, userId: seat.userId });
          tellRoom(room, "left", { player: playerJson(seat), room: view(room) });
        }
      }
      sweep(room);
    }
    for (let i = 0; i < held.length;) {
      if (held[i].due <= now()) {
        const h = held.splice(i, 1)[0];
        const room = rooms.get(h.room);
        if (room) relay(room, h.ev, h.from);
      } else i++;
    }
  }
  setInterval(expire, 20).unref();

  function join(socket, room, rejoining) {
    let seat = seatOf(room, socket.data.userId);
    if (!seat) {
      seat = { userId: socket.data.userId, actor: room.nextActor++, active: true, socket, expires: 0 };
      room.seats.push(seat);
    } else {
      seat.active = true;
      seat.socket = socket;
    }
    room.emptySince = -1;
    socket.data.room = room.name;
    socket.join(room.name);
    remember({ kind: "joined", room: room.name, userId: seat.userId, rejoin: rejoining });
    const v = view(room);
    socket.emit("joined", { room: v, rejoin: rejoining });
    tellRoom(room, "entered", { player: playerJson(seat), room: v }, socket);
  }

  function matches(room, version, appId, expected, maxPlayers) {
    if (room.version !== version || room.appId !== appId || !room.open || !room.visible) return false;
    if (room.maxPlayers > 0 && room.seats.length >= room.maxPlayers) return false;
    if (maxPlayers > 0 && room.maxPlayers !== maxPlayers) return false;
    return Object.entries(expected).every(([k, v]) => room.lobbyKeys.includes(k) && sameTyped(room.props[k], v));
  }

  // Events go to the room's active players but the sender; the socket.io room holds exactly those.
  function relay(room, ev, from) {
    const sender = seatOf(room, from);
    if (sender && sender.active && sender.socket) sender.socket.to(room.name).emit("ev", ev);
    else nsp.to(room.name).emit("ev", ev);  // injected: to everyone there
  }

  const PROP_TAGS = new Set(["b", "i", "f", "d", "s"]);
  function validProps(props) {
    if (props === undefined) return {};
    if (!props || typeof props !== "object" || Array.isArray(props)) return null;
    for (const v of Object.values(props)) if (!Array.isArray(v) || v.length !== 2 || !PROP_TAGS.has(v[0])) return null;
    return props;
  }
  const int = (v, fallback) => (Number.isInteger(v) ? v : fallback);

  // The oldest room a random join of `a` matches: { room } (null when none) or { error }.
  function findMatch(socket, a) {
    const expected = validProps(a && a.expected);
    if (!expected) return { error: "unreadable properties" };
    const maxPlayers = int(a && a.maxPlayers, 0);
    for (const room of rooms.values())
      if (matches(room, socket.data.version, socket.data.appId, expected, maxPlayers)) return { room };
    return { room: null };
  }

  function createFor(socket, a) {
    a = a && typeof a === "object" ? a : {};
    const props = validProps(a.props);
    const maxPlayers = int(a.maxPlayers, 0);
    if (!props || maxPlayers < 0 || maxPlayers > 255) return socket.emit("createFailed", { reason: "bad room options" });
    const room = {
      name: `room-${++roomCount}-${crypto.randomBytes(3).toString("hex")}`,
      props,
      lobbyKeys: Array.isArray(a.lobbyKeys) ? a.lobbyKeys.filter((k) => typeof k === "string") : [],
      maxPlayers,
      playerTtl: Math.max(-1, int(a.playerTtl, 0)),
      emptyRoomTtl: Math.max(0, int(a.emptyRoomTtl, 0)),
      open: a.open !== false,
      visible: a.visible !== false,
      publishUserId: a.publishUserId !== false,
      version: socket.data.version,
      appId: socket.data.appId,
      seats: [{ userId: socket.data.userId, actor: 1, active: true, socket, expires: 0 }],
      nextActor: 2,
      emptySince: -1,
    };
    rooms.set(room.name, room);
    socket.data.room = room.name;
    socket.join(room.name);
    remember({ kind: "created", room: room.name, userId: socket.data.userId });
    const v = view(room);
    socket.emit("created", { room: v });
    socket.emit("joined", { room: v, rejoin: false });
  }

  const handlers = {
    auth(socket, a) {
      const params = (a && a.auth) || {};
      let refusal = null;
      if (socket.data.userId) refusal = "already authenticated";
      else if (!a || typeof a.userId !== "string" || !a.userId || typeof a.version !== "string" || !a.version)
        refusal = "a user id and a game version are needed";
      else if (!tokenValid(params.username, params.Token)) refusal = "invalid token";
      else if (a.userId !== params.username) refusal = "the user id is not the user name the token proves";
      remember({ kind: "auth", userId: a && a.userId, ok: !refusal });  // never the token
      if (refusal) {
        socket.emit("authFailed", { reason: refusal });
        socket.disconnect(true);
        return;
      }
      for (const [, other] of nsp.sockets) {
        if (other !== socket && other.data.userId === a.userId) {
          other.emit("kicked", { reason: "the same user connected again" });
          leaveRoom(other, true);
          other.disconnect(true);
        }
      }
      socket.data.userId = a.userId;
      socket.data.version = a.version;
      socket.data.appId = typeof a.appId === "string" ? a.appId : "";
      socket.emit("authOk", { userId: a.userId });
    },
    joinLobby(socket) { socket.emit("lobbyJoined", {}); },
    joinRandom(socket, a) {
      if (socket.data.room) return socket.emit("randomFailed", { reason: "already in a room" });
      const found = findMatch(socket, a);
      if (found.error) return socket.emit("randomFailed", { reason: found.error });
      if (!found.room) return socket.emit("randomFailed", { reason: "no match found" });
      join(socket, found.room, false);
    },
    createRoom(socket, a) {
      if (socket.data.room) return socket.emit("createFailed", { reason: "already in a room" });
      createFor(socket, a);
    },
    // Join a matching room or create one in the same step, so that players asking at once meet.
    joinRandomOrCreate(socket, a) {
      if (socket.data.room) return socket.emit("randomFailed", { reason: "already in a room" });
      const found = findMatch(socket, a);
      if (found.error) return socket.emit("randomFailed", { reason: found.error });
      remember({ kind: "joinRandomOrCreate", userId: socket.data.userId, matched: !!found.room });
      if (found.room) return join(socket, found.room, false);
      createFor(socket, a && typeof a === "object" ? a.create : undefined);
    },
    rejoin(socket, a) {
      const room = a && rooms.get(a.room);
      const seat = room && seatOf(room, socket.data.userId);
      if (socket.data.room || !seat || seat.active) return socket.emit("rejoinFailed", { reason: "no seat in that room" });
      join(socket, room, true);
    },
    setPlayerTtl(socket, a) {
      const room = socket.data.room && rooms.get(socket.data.room);
      if (!room || !a || !Number.isInteger(a.ms)) return;
      room.playerTtl = Math.max(-1, a.ms);
      tellRoom(room, "room", { room: view(room) });
    },
    leave(socket, a) {
      leaveRoom(socket, !(a && a.inactive === false));
      socket.emit("leftRoom", {});
    },
    raise(socket, a) {
      const room = socket.data.room && rooms.get(socket.data.room);
      const drop = (why) => {
        dropped++;
        remember({ kind: "dropped", userId: socket.data.userId, why });
      };
      if (!room || !a || !Number.isInteger(a.c) || a.c < 0 || a.c > 255 || typeof a.d !== "string")
        return drop(room ? "malformed" : "not in a room");
      if (faults.dropNext > 0) {
        faults.dropNext--;
        return drop("fault: drop");
      }
      if (a.r === false && faults.loss > 0 && random() < faults.loss) return drop("fault: loss");
      const ev = { c: a.c, d: a.d, s: socket.data.userId };
      if (faults.delayMs > 0) held.push({ due: now() + faults.delayMs, room: room.name, ev, from: socket.data.userId });
      else relay(room, ev, socket.data.userId);
    },
  };

  // ---- namespace --------------------------------------------------------------------------------------

  nsp.on("connection", (socket) => {
    if (!online) {
      socket.disconnect(true);
      return;
    }
    remember({ kind: "connection" });
    socket.data = { userId: null, room: null };
    for (const [name, handler] of Object.entries(handlers)) {
      socket.on(name, (arg) => {
        if (name !== "auth" && !socket.data.userId) return socket.emit("authFailed", { reason: "not authenticated" });
        try {
          handler(socket, arg);
        } catch (e) {
          log(`${name} failed: ${e.message}`);
        }
      });
    }
    socket.on("disconnect", () => leaveRoom(socket, true));
  });

  function dropUser(userId) {
    for (const [, s] of nsp.sockets) {
      if (userId === undefined || s.data.userId === userId) {
        leaveRoom(s, true);
        s.conn.close();  // as a network fault: no goodbye
      }
    }
  }

  // ---- control ----------------------------------------------------------------------------------------

  function control(c) {
    switch (c.op.slice("rooms.".length)) {
      case "tokens": setTokens(c.tokens); return { ok: true };
      case "advance": offset += Math.max(0, Number(c.ms) || 0); expire(); return { ok: true };
      case "faults":
        if (c.dropNext !== undefined) faults.dropNext = Math.max(0, c.dropNext | 0);
        if (c.delayMs !== undefined) faults.delayMs = Math.max(0, Number(c.delayMs) || 0);
        if (c.loss !== undefined) faults.loss = Math.min(1, Math.max(0, Number(c.loss) || 0));
        if (c.seed !== undefined) rngState = c.seed | 0;
        return { ok: true, faults };
      case "disconnect": dropUser(c.userId); return { ok: true };
      case "online":
        online = c.online !== false;
        if (!online) dropUser(undefined);
        return { ok: true };
      case "inject": {
        const room = rooms.get(c.room);
        if (!room) return { error: "no such room" };
        relay(room, { c: c.code, d: c.content, s: c.from }, c.from);
        return { ok: true };
      }
      case "list": return { rooms: [...rooms.values()].map(view) };
      case "stats": return { dropped, rooms: rooms.size, sockets: nsp.sockets.size };
      case "record": return { items: record };
      case "clear": record = []; return { ok: true };
      default: throw new Error(`unknown control op ${JSON.stringify(c.op)}`);
    }
  }

  return { control };
}

module.exports = { attachRooms, NAMESPACE };
