#!/usr/bin/env bash
# Prints the release in the form a build script needs, read from shared/core/version.h:
#   stamp   20130831        the update check's version text
#   text    31 August 2013  for people
#   dotted  2013.8.31.0     the setup program's version
#   msi     13.8.31         an installer package version (its first number must stay below 256)
set -euo pipefail
H="$(dirname "$0")/../shared/core/version.h"
get() { sed -n "s/^#define $1 \\(.*\\)$/\\1/p" "$H" | tr -d '"'; }
y=$(get QB_RELEASE_YEAR); m=$(get QB_RELEASE_MONTH); d=$(get QB_RELEASE_DAY)
case "${1:-stamp}" in
  stamp) get QB_RELEASE_STAMP ;;
  text) get QB_RELEASE_TEXT ;;
  dotted) echo "$y.$m.$d.0" ;;
  msi) echo "$((y - 2000)).$m.$d" ;;
  *) echo "usage: version.sh stamp|text|dotted|msi" >&2; exit 2 ;;
esac
