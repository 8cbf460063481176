"use strict";
// multipart/form-data parsing for the upload forms: text fields and file parts, from a whole body.

function boundaryOf(contentType) {
  const m = /boundary=(?:"([^"]+)"|([^;]+))/i.exec(contentType);
  if (!/^multipart\/form-data/i.test(contentType) || !m) throw new Error("not a multipart/form-data body");
  return m[1] || m[2].trim();
}

function headersOf(text) {
  const headers = {};
  for (const line of text.split("\r\n")) {
    const colon = line.indexOf(":");
    if (colon > 0) headers[line.slice(0, colon).trim().toLowerCase()] = line.slice(colon + 1).trim();
  }
  return headers;
}

function dispositionParam(disposition, name) {
  const m = new RegExp(`(?:^|;)\\s*${name}="((?:[^"\\\\]|\\\\.)*)"`, "i").exec(disposition);
  return m ? m[1].replace(/\\(.)/g, "$1") : undefined;
}

/// Returns {fields: {name: text}, files: [{field, filename, contentType, data}]}.
function parseMultipart(contentType, body) {
  const delimiter = Buffer.from(`--${boundaryOf(contentType)}`);
  const fields = {};
  const files = [];
  let pos = body.indexOf(delimiter);
  if (pos < 0) throw new Error("multipart body without its boundary");
  for (;;) {
    pos += delimiter.length;
    if (body.slice(pos, pos + 2).toString() === "--") break;  // closing delimiter
    pos += 2;  // CRLF after the delimiter
    const headerEnd = body.indexOf("\r\n\r\n", pos);
    if (headerEnd < 0) throw new Error("multipart part without headers");
    const headers = headersOf(body.slice(pos, headerEnd).toString("utf8"));
    const next = body.indexOf(Buffer.concat([Buffer.from("\r\n"), delimiter]), headerEnd + 4);
    if (next < 0) throw new Error("unterminated multipart part");
    const data = body.slice(headerEnd + 4, next);
    const disposition = headers["content-disposition"] || "";
    const field = dispositionParam(disposition, "name");
    const filename = dispositionParam(disposition, "filename");
    if (filename !== undefined)
      files.push({ field, filename, contentType: headers["content-type"] || "application/octet-stream", data });
    else if (field !== undefined) fields[field] = data.toString("utf8");
    pos = next + 2;
  }
  return { fields, files };
}

module.exports = { parseMultipart };
