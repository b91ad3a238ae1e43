#!/usr/bin/env bash
# Installs the Debian packages the browser build and its tests need, when some are missing:
# the wasm compiler, the tools that unpack and configure Debian source packages, and the
# system Chromium the browser tests drive. As root it runs apt-get; otherwise it prints the
# exact apt line and stops. The browser test's npm package is installed by tools/web-test.sh.
set -euo pipefail
PKGS=(emscripten dpkg-dev autoconf automake libtool pkg-config cmake make python3 xz-utils
      chromium chromium-driver gzip nlohmann-json3-dev fonts-dejavu-core)
missing=()
for p in "${PKGS[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0
if [ "$(id -u)" -eq 0 ]; then
  echo "Installing: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  apt-get -o DPkg::Lock::Timeout=600 update -qq
  apt-get -o DPkg::Lock::Timeout=600 install -y -qq --no-install-recommends "${missing[@]}"
else
  echo "Missing Debian packages. Run as root:"
  echo "  sudo apt-get update && sudo apt-get install -y ${missing[*]}"
  exit 1
fi
