#!/usr/bin/env bash
# Makes throw-away TLS material for the stand-in server in DIR (default ./certs):
#   ca.pem            the test CA a client is told to trust
#   server.pem/.key   the server's certificate (for "localhost" only), signed by that CA
#   other-ca.pem      an unrelated CA, for checks that a certificate from the wrong CA is refused
# Usage: make-certs.sh [DIR]
set -euo pipefail
dir=${1:-certs}
mkdir -p "$dir"
cd "$dir"
key=(-newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes)
ca_ext=(-addext "basicConstraints=critical,CA:TRUE" -addext "keyUsage=critical,keyCertSign,cRLSign")

openssl req -x509 "${key[@]}" -keyout ca.key -out ca.pem -days 7 -subj "/CN=Standin Test CA" "${ca_ext[@]}" 2>/dev/null
openssl req -x509 "${key[@]}" -keyout other-ca.key -out other-ca.pem -days 7 -subj "/CN=Standin Other CA" \
  "${ca_ext[@]}" 2>/dev/null
openssl req "${key[@]}" -keyout server.key -out server.csr -subj "/CN=localhost" 2>/dev/null
printf '%s\n' "subjectAltName=DNS:localhost" "basicConstraints=CA:FALSE" \
  "keyUsage=critical,digitalSignature" "extendedKeyUsage=serverAuth" > server.ext
openssl x509 -req -in server.csr -CA ca.pem -CAkey ca.key -CAcreateserial -out server.pem -days 7 \
  -extfile server.ext 2>/dev/null
rm -f server.csr server.ext ca.srl
