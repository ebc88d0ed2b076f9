#!/usr/bin/env bash
# Installs the Debian 12 packages the build and the tests need. Idempotent.
set -euo pipefail

PKGS=(
  build-essential cmake ninja-build pkg-config clang
  libgtest-dev libgmock-dev libbenchmark-dev
  libcurl4-openssl-dev libcpp-httplib-dev nlohmann-json3-dev libtbb-dev libbox2d-dev libtweeny-dev
  libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev libepoxy-dev libstb-dev
  fonts-dejavu-core fonts-noto-cjk xvfb xauth
  libsqlite3-dev libprotobuf-dev protobuf-compiler libssl-dev zlib1g-dev
  libasio-dev libwebsocketpp-dev libspdlog-dev libfmt-dev libglm-dev libcli11-dev
  python3-socketio python3-aiohttp
)

missing=()
for p in "${PKGS[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
echo "Installing: ${missing[*]}"
$SUDO env DEBIAN_FRONTEND=noninteractive apt-get update -qq
$SUDO env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
