#!/usr/bin/env bash
# Builds the release files from the Windows programs in build/win into build/dist:
#   qbsetup.exe      the setup for students (per user, no administrator rights)
#   qbsetup.sha256   its digest, in the form the update check verifies
#   qbver.txt        the eight-digit version text the update check reads
#   Quibbet.msi      the package for school labs (per machine, silent with msiexec /qn)
#   Quibbet-portable.zip   the programs as the flash-drive copy lays them out
#   quibbet-linux.tar.gz   launcher script, desktop entry and icon for Linux under Wine
#   Quibbet-mac.tar.gz     the Mac package: a bundle with Quibstart as its launcher
set -euo pipefail
ROOT=$(cd "$(dirname "$0")/.." && pwd)
WIN=${WIN:-$ROOT/build/win}
OUT=${OUT:-$ROOT/build/dist}
STAMP=$("$ROOT/tools/version.sh" stamp)
TEXT=$("$ROOT/tools/version.sh" text)
DOTTED=$("$ROOT/tools/version.sh" dotted)
MSIVER=$("$ROOT/tools/version.sh" msi)

for f in Quibbet.exe Tallybet.exe Quibstart.exe; do
  [ -f "$WIN/$f" ] || { echo "build-dist: $WIN/$f is missing (make win)" >&2; exit 1; }
done
for tool in makensis wixl zip convert; do
  command -v "$tool" >/dev/null || { echo "build-dist: $tool is missing (make deps)" >&2; exit 1; }
done

rm -rf "$OUT"
mkdir -p "$OUT"
STAGE=$(mktemp -d)
trap 'rm -rf "$STAGE"' EXIT

# The programs and the icon the installers and launchers use.
mkdir -p "$STAGE/bin"
cp "$WIN/Quibbet.exe" "$WIN/Tallybet.exe" "$WIN/Quibstart.exe" "$STAGE/bin/"
ICON=$ROOT/resources/tutor/quibbet.ico
convert "${ICON}[0]" -resize 48x48 "$STAGE/quibbet.png" 2>/dev/null ||
  convert "$ICON" -resize 48x48 "$STAGE/quibbet-%d.png"
[ -f "$STAGE/quibbet.png" ] || mv "$(ls "$STAGE"/quibbet-*.png | head -1)" "$STAGE/quibbet.png"

# Setup program, its digest and the version text beside it.
makensis -V2 -INPUTCHARSET UTF8 \
  "-DVERSION=$STAMP" "-DVERSION_TEXT=$TEXT" "-DVERSION_DOTTED=$DOTTED" \
  "-DSRCDIR=$STAGE/bin" "-DOUTFILE=$OUT/qbsetup.exe" "-DICON=$ICON" \
  "$ROOT/packaging/qbsetup.nsi"
(cd "$OUT" && sha256sum qbsetup.exe > qbsetup.sha256)
printf '%s' "$STAMP" > "$OUT/qbver.txt"

# Package for school labs.
mkdir -p "$STAGE/msi"
cp "$STAGE/bin/Quibbet.exe" "$STAGE/bin/Tallybet.exe" "$STAGE/msi/"
cp "$ICON" "$STAGE/msi/quibbet.ico"
(cd "$STAGE/msi" && wixl -a x64 -D "Version=$MSIVER" -D "VersionText=$TEXT" \
  -o "$OUT/Quibbet.msi" "$ROOT/packaging/quibbet.wxs")

# Portable copy: the programs at the top of the archive, as the flash-drive copy puts them; the
# data folder "QB" appears beside them at the first start.
mkdir -p "$STAGE/portable/Quibbet"
cp "$STAGE/bin/Quibbet.exe" "$STAGE/bin/Tallybet.exe" "$STAGE/portable/Quibbet/"
sed "s/@VERSION_TEXT@/$TEXT/" "$ROOT/packaging/portable-readme.txt" |
  sed 's/$/\r/' > "$STAGE/portable/Quibbet/Readme.txt"
(cd "$STAGE/portable" && zip -q -X -r "$OUT/Quibbet-portable.zip" Quibbet)

# Linux: the launcher, desktop entries, icon and programs, installed by `make install`.
L="$STAGE/quibbet-linux"
mkdir -p "$L/bin" "$L/lib/quibbet" "$L/share/applications" "$L/share/icons/hicolor/48x48/apps"
cp "$STAGE/bin/Quibbet.exe" "$STAGE/bin/Tallybet.exe" "$L/lib/quibbet/"
install -m 755 "$ROOT/packaging/unix/quibbet" "$L/bin/quibbet"
ln -s quibbet "$L/bin/tallybet"
cp "$ROOT/packaging/unix/quibbet.desktop" "$ROOT/packaging/unix/tallybet.desktop" "$L/share/applications/"
cp "$STAGE/quibbet.png" "$L/share/icons/hicolor/48x48/apps/quibbet.png"
install -m 755 "$ROOT/packaging/unix/install.sh" "$L/install.sh"
(cd "$STAGE" && tar -czf "$OUT/quibbet-linux.tar.gz" quibbet-linux)

# Mac: a bundle whose launcher starts Quibstart under Wine with the bundle root as the working
# folder; Quibstart brings a running tutor to the front or starts it from the program folder.
M="$STAGE/Quibbet.app/Contents"
P="$M/Resources/drive_c/Program Files/Quibbet"
mkdir -p "$M/MacOS" "$P"
cp "$STAGE/bin/Quibbet.exe" "$STAGE/bin/Tallybet.exe" "$STAGE/bin/Quibstart.exe" "$P/"
sed "s/@VERSION_TEXT@/$TEXT/; s/@VERSION@/$STAMP/" "$ROOT/packaging/mac/Info.plist" > "$M/Info.plist"
install -m 755 "$ROOT/packaging/mac/quibbet" "$M/MacOS/quibbet"
cp "$ICON" "$M/Resources/quibbet.ico"
(cd "$STAGE" && tar -czf "$OUT/Quibbet-mac.tar.gz" Quibbet.app)

echo "build-dist: $(cd "$OUT" && ls | tr '\n' ' ')in $OUT (version $STAMP)"
