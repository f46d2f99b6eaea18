#!/usr/bin/env bash
# Installs the Debian packages the build needs, or says which are missing when it cannot.
set -euo pipefail

# The libraries built for one architecture: a cross build needs theirs for its own as well. The
# header-only ones (glm, nlohmann-json, CLI11, nanoflann) serve every architecture.
libraries=(
  libfmt-dev libspdlog-dev libpng-dev libfreetype-dev libfontconfig-dev libicu-dev
  libgtest-dev libgmock-dev libbenchmark-dev libs2-dev libsdl2-dev
  # the OpenGL ES 3 renderer: EGL and GLES headers, and Mesa's EGL with llvmpipe for a GPU-less machine
  libegl-dev libgles-dev libegl-mesa0 libgl1-mesa-dri
)
packages=(
  cmake make g++ pkg-config
  libglm-dev nlohmann-json3-dev libcli11-dev libnanoflann-dev "${libraries[@]}"
  fonts-dejavu-core
  # where DejaVu Sans has no glyph (Chinese, Japanese, Korean store names), fontconfig finds it here
  fonts-wqy-microhei
  # the play window's test: a display server without a screen, and input through it
  xvfb xdotool
)
# --clang: what building with clang needs as well (its sanitizer and libFuzzer runtimes).
if [ "${1:-}" = "--clang" ]; then
  packages+=(clang libclang-rt-14-dev)
fi
# --format: the formatter the house style is written for.
if [ "${1:-}" = "--format" ]; then
  packages+=(clang-format-16)
fi
# --arm64: the cross build for aarch64 (cmake/aarch64-linux-gnu.cmake) and the emulator its tests run in.
arm64_setup=
if [ "${1:-}" = "--arm64" ]; then
  packages+=(g++-aarch64-linux-gnu qemu-user-static "${libraries[@]/%/:arm64}")
  arm64_setup="dpkg --add-architecture arm64 && "
fi

# Whether PACKAGE (the machine's own architecture's, or one for all) or PACKAGE:ARCH is installed. Once
# another architecture is added, dpkg answers for every installed copy of an unqualified name, so
# the copies are told apart by their architecture.
native=$(dpkg --print-architecture)
installed() {
  local name=${1%%:*} arch=$native
  [ "$name" = "$1" ] || arch=${1#*:}
  local copies
  copies=$(dpkg-query -W -f='${Architecture} ${Status}\n' "$name" 2>/dev/null || true)
  grep -qE "^($arch|all) install ok installed$" <<<"$copies"
}

missing=()
for p in "${packages[@]}"; do
  installed "$p" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

if [ "$(id -u)" -ne 0 ]; then
  echo "Missing Debian packages: ${missing[*]}" >&2
  echo "Install them with:  ${arm64_setup:+sudo }${arm64_setup}sudo apt-get update && sudo apt-get install -y ${missing[*]}" >&2
  exit 1
fi
echo "Installing Debian packages: ${missing[*]}"
[ -z "$arm64_setup" ] || dpkg --add-architecture arm64
apt-get update -qq
DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "${missing[@]}"
