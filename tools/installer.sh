#!/usr/bin/env bash
# Installs what the build needs and is missing: Debian packages in one apt-get call, then the web
# packages from the committed lock. Quick when everything is there.
set -euo pipefail
cd "$(dirname "$0")/.."

PAQUETS=(
  cmake g++ make pkg-config
  nlohmann-json3-dev libgtest-dev libgmock-dev libbenchmark-dev
  emscripten node-acorn binaryen
  unicode-data nodejs
  chromium
  libcups2-dev cups
  libgtk-3-dev libwebkit2gtk-4.1-dev libbrotli-dev libsodium-dev libcpp-httplib-dev minisign xvfb
  libcurl4-openssl-dev
  libboost-dev
  curl jq sqlite3
)
# The spreadsheet tests: an independent reader and writer of .xlsx, and zlib for deflated streams.
PAQUETS+=(python3-openpyxl zlib1g-dev)
# The compressed copies of the built page that the company's server sends (gzip is always there).
PAQUETS+=(brotli)
# Fuzzing: clang's libFuzzer with its sanitizers.
PAQUETS+=(clang-14 libfuzzer-14-dev)

manquants=()
for paquet in "${PAQUETS[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$paquet" 2>/dev/null | grep -q 'install ok installed'; then
    manquants+=("$paquet")
  fi
done
if ((${#manquants[@]})); then
  echo "Installation des paquets Debian : ${manquants[*]}"
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq --no-install-recommends "${manquants[@]}"
fi

# The web packages, again only when the lock changed since the last install.
if [ ! -f web/node_modules/.package-lock.json ] || [ web/package-lock.json -nt web/node_modules/.package-lock.json ]; then
  (cd web && npm ci --no-audit --no-fund)
  touch web/node_modules/.package-lock.json
fi
