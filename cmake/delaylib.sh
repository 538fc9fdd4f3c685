#!/bin/sh
# Makes a delay-load import library for a system DLL from its ordinary MinGW import library:
#   delaylib.sh NM DLLTOOL IMPORT_LIB DLL_NAME OUT_DIR
# The functions of the import library become a .def file, and dlltool turns that into
# OUT_DIR/libDLL_delay.a, whose functions load the DLL at their first call.
set -e
nm=$1 dlltool=$2 importlib=$3 dll=$4 out=$5
mkdir -p "$out"
{
  echo "LIBRARY $dll.dll"
  echo "EXPORTS"
  "$nm" -g --defined-only "$importlib" | awk '$2 == "T" && $3 !~ /^__/ { print $3 }' | sort -u
} >"$out/$dll.def"
"$dlltool" --input-def "$out/$dll.def" --dllname "$dll.dll" --output-delaylib "$out/lib${dll}_delay.a"
