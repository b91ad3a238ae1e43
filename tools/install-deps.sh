#!/usr/bin/env bash
# Installs the Debian packages the game needs, when some are missing.
# As root it runs apt-get; otherwise it prints the exact apt line and stops.
set -euo pipefail
PKGS=(cmake g++ make pkg-config libsdl2-dev libsdl2-ttf-dev libsdl2-image-dev libsdl2-mixer-dev
      libbox2d-dev nlohmann-json3-dev libcurl4-openssl-dev googletest libgtest-dev libgmock-dev
      libbenchmark-dev xvfb xauth xdotool xclip openbox desktop-file-utils fonts-dejavu-core fonts-noto-color-emoji python3
      libavformat-dev libavcodec-dev libavutil-dev libswscale-dev ffmpeg)
# tools/install-deps.sh --sanitize: also the compiler of the sanitizer and fuzz builds
# (clang with its sanitizer and libFuzzer runtimes, and the symbolizer for readable stacks).
if [ "${1:-}" = "--sanitize" ]; then
  PKGS+=(clang libclang-rt-14-dev llvm)
fi
missing=()
for p in "${PKGS[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0
line="apt-get install -y ${missing[*]}"
if [ "$(id -u)" -eq 0 ]; then
  echo "Installing: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  # Wait for another apt run (a second build on the machine) instead of failing.
  apt-get -o DPkg::Lock::Timeout=600 update -qq
  apt-get -o DPkg::Lock::Timeout=600 install -y -qq "${missing[@]}"
else
  echo "Missing Debian packages. Run as root:"
  echo "  sudo apt-get update && sudo $line"
  exit 1
fi
