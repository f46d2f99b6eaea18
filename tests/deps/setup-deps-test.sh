#!/usr/bin/env bash
# Runs setup-deps.sh against a made-up package database, on an amd64 machine to which arm64 has
# been added: dpkg answers for both copies of a library, as it does there. Every package is
# installed for both architectures (those for all architectures once) except the ones a case says
# are missing. Nothing is installed: the script runs as a user, and apt-get is not to be called.
#
# usage: setup-deps-test.sh SETUP_DEPS_SCRIPT
set -uo pipefail

script=$1
fakes=$(mktemp -d)
trap 'rm -rf "$fakes"' EXIT

cat >"$fakes/dpkg" <<'FAKE'
#!/usr/bin/env bash
[ "$1" = --print-architecture ] && echo amd64
FAKE
# dpkg-query -W -f=FORMAT NAME[:ARCH]: FORMAT once per installed copy, as dpkg does.
cat >"$fakes/dpkg-query" <<'FAKE'
#!/usr/bin/env bash
format=${2#-f=}
name=${3%%:*}
archs="amd64 arm64"
[ "$name" = "$3" ] || archs=${3#*:}
case " $ALL_ARCHITECTURES " in *" $name "*) archs=all ;; esac
found=1
for arch in $archs; do
  case " $MISSING " in *" $name:$arch "*) continue ;; esac
  line=${format//'${Architecture}'/$arch}
  printf '%b' "${line//'${Status}'/install ok installed}"
  found=0
done
exit $found
FAKE
printf '#!/bin/sh\necho 1000\n' >"$fakes/id"
printf '#!/bin/sh\necho "apt-get called" >&2\nexit 99\n' >"$fakes/apt-get"
chmod +x "$fakes"/*

export ALL_ARCHITECTURES="fonts-dejavu-core libglm-dev nlohmann-json3-dev"
faults=0
# case | flag | missing (NAME:ARCH ...) | the script's list of missing packages ("" when it passes)
while IFS='|' read -r name flag missing expected; do
  stderr=$(MISSING="$missing" PATH="$fakes:$PATH" bash "$script" $flag 2>&1 >/dev/null)
  rc=$?
  said=$(sed -n 's/^Missing Debian packages: //p' <<<"$stderr")
  want_rc=$([ -z "$expected" ] && echo 0 || echo 1)
  if [ "$rc" -ne "$want_rc" ] || [ "$said" != "$expected" ]; then
    echo "FAIL $name: exit $rc (wanted $want_rc), missing '$said' (wanted '$expected')"
    faults=$((faults + 1))
  fi
done <<'CASES'
both copies of every library installed|||
both copies installed, the cross build asked for|--arm64||
the machine's own copy missing beside the arm64 one||libfmt-dev:amd64|libfmt-dev
the arm64 copy missing for the cross build|--arm64|libpng-dev:arm64|libpng-dev:arm64
a package for all architectures missing||fonts-dejavu-core:all|fonts-dejavu-core
CASES
exit $((faults > 0))
