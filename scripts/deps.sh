#!/usr/bin/env bash
# Installs the Debian packages the build needs, only those that are missing.
# Sourced by scripts/play, scripts/test and scripts/bench, each adding what only
# it uses.
set -euo pipefail

QUORREL_PACKAGES=(
  build-essential cmake pkg-config
  libsdl2-dev libcairo2-dev libpango1.0-dev libcurl4-openssl-dev
  nlohmann-json3-dev libsqlite3-dev libturbojpeg0-dev libcli11-dev
  fonts-ipafont-gothic libsodium-dev libmicrohttpd-dev
)
# The tests, with the real window's on a virtual X display.
QUORREL_TEST_PACKAGES=(libgtest-dev libgmock-dev libcpp-httplib-dev xvfb xauth xdotool)
# The release tree builds the benchmarks.
QUORREL_RELEASE_PACKAGES=(libbenchmark-dev)

quorrel_install_missing() {
  local missing=()
  local p
  for p in "${QUORREL_PACKAGES[@]}" "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "installing: ${missing[*]}"
  local sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  export DEBIAN_FRONTEND=noninteractive
  if ! $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null 2>&1; then
    $sudo apt-get update -qq >/dev/null
    $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
  fi
}
