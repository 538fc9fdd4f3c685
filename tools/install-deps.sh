#!/usr/bin/env bash
# Installs the Debian packages the build, the tests and the tutor's run command need.
# Idempotent: packages already present are skipped; apt runs only when something is missing.
set -euo pipefail

PKGS=(
  build-essential cmake make pkg-config
  googletest libgtest-dev libgmock-dev libbenchmark-dev
  mingw-w64 g++-mingw-w64-x86-64 binutils-mingw-w64-x86-64
  wine wine64 xvfb x11-apps x11-utils xdotool imagemagick
  python3 python3-fonttools fonts-dejavu-core ttf-bitstream-vera
  openssl procps psmisc
  nsis wixl msitools zip
  clang
)

# libFuzzer and the sanitizer runtimes of clang (make fuzz, make sanitize) come in the
# libclang-rt package of clang's major version (libclang-rt-14-dev on Debian 12).
clang_major=$(clang --version 2>/dev/null | sed -n 's/.*clang version \([0-9][0-9]*\).*/\1/p' | head -1)
clang_major=${clang_major:-14}
PKGS+=("libclang-rt-$clang_major-dev")

missing=()
for p in "${PKGS[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
echo "Installing: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
if ! dpkg --print-foreign-architectures | grep -q i386; then
  : # 64-bit Wine is enough for our x86_64 programs
fi
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
# clang arrived just now: its runtime package (for its own version) may still be missing.
major=$(clang --version 2>/dev/null | sed -n 's/.*clang version \([0-9][0-9]*\).*/\1/p' | head -1)
if [ -n "$major" ] && [ ! -f "$(clang -print-file-name=libclang_rt.fuzzer-x86_64.a)" ]; then
  $SUDO apt-get install -y -qq --no-install-recommends "libclang-rt-$major-dev"
fi
