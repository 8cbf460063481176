#!/bin/sh
# Makes the test servers' certificates in DIR: a trusted CA (ca.pem), a second CA nobody trusts, and
# three server certificates: server.pem (localhost and 127.0.0.1, by the trusted CA), untrusted.pem (same
# names, by the second CA) and wronghost.pem (other.example only, by the trusted CA). Usage: make_certs.sh DIR
set -eu
cd "$1"
key() { openssl genpkey -algorithm EC -pkeyopt ec_paramgen_curve:prime256v1 -out "$1"; }
ca() {
  key "$1.key"
  openssl req -x509 -new -key "$1.key" -out "$1.pem" -days 2 -subj "/CN=$2" \
    -addext "basicConstraints=critical,CA:TRUE" -addext "keyUsage=critical,keyCertSign,cRLSign"
}
cert() {  # name, signing CA, subjectAltName
  openssl req -new -key server.key -out "$1.csr" -subj "/CN=$1"
  printf 'subjectAltName=%s\nbasicConstraints=CA:FALSE\nkeyUsage=digitalSignature\nextendedKeyUsage=serverAuth\n' \
    "$3" > "$1.ext"
  openssl x509 -req -in "$1.csr" -CA "$2.pem" -CAkey "$2.key" -CAcreateserial -out "$1.pem" -days 2 \
    -extfile "$1.ext"
}
ca ca "Test CA"
ca other-ca "Other Test CA"
key server.key
cert server ca "DNS:localhost,IP:127.0.0.1"
cert untrusted other-ca "DNS:localhost,IP:127.0.0.1"
cert wronghost ca "DNS:other.example"
