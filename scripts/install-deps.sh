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
  librsvg2-dev
)
# npm may come with a nodejs of another origin; Debian's npm only where there is none.
command -v npm >/dev/null 2>&1 || PKGS+=(npm)

missing=()
for p in "${PKGS[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  SUDO=""
  if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
  echo "Installing: ${missing[*]}"
  $SUDO env DEBIAN_FRONTEND=noninteractive apt-get update -qq
  $SUDO env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

# The icon set the stand-in art is drawn from, pinned, kept outside the sources
# (the build looks in the same folder). No network once it is there.
ICONS_VERSION=1.2.4
ICONS_DIR="${QM_ICONS_DIR:-${XDG_CACHE_HOME:-$HOME/.cache}/quillmoor/game-icons-$ICONS_VERSION}"
if [ ! -s "$ICONS_DIR/package/icons.json" ]; then
  mkdir -p "$ICONS_DIR"
  tmp="$(mktemp -d)"
  if (cd "$tmp" && npm pack --silent "@iconify-json/game-icons@$ICONS_VERSION" >/dev/null) &&
     tar -xzf "$tmp"/iconify-json-game-icons-*.tgz -C "$tmp" package/icons.json package/info.json package/package.json; then
    rm -rf "$ICONS_DIR/package" && mv "$tmp/package" "$ICONS_DIR/package"
    echo "Icon set in $ICONS_DIR"
  else
    echo "The icon set could not be fetched; the build draws plain shapes instead" >&2
  fi
  rm -rf "$tmp"
fi
