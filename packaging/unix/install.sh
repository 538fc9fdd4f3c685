#!/bin/sh
# Installs Quibbet for Linux from this unpacked folder: PREFIX (default ~/.local) gets the
# launchers in bin/, the programs in lib/quibbet/, the menu entries and the icon.
# Remove it again with:  ./install.sh --uninstall
set -e
src=$(cd "$(dirname "$0")" && pwd -P)
PREFIX=${PREFIX:-$HOME/.local}
files="bin/quibbet bin/tallybet lib/quibbet/Quibbet.exe lib/quibbet/Tallybet.exe share/applications/quibbet.desktop share/applications/tallybet.desktop share/icons/hicolor/48x48/apps/quibbet.png"
if [ "${1:-}" = "--uninstall" ]; then
  for f in $files; do rm -f "$PREFIX/$f"; done
  rmdir "$PREFIX/lib/quibbet" 2>/dev/null || true
  echo "Quibbet removed from $PREFIX (scores and settings stay in ~/.local/share/quibbet)."
  exit 0
fi
mkdir -p "$PREFIX/bin" "$PREFIX/lib/quibbet" "$PREFIX/share/applications" "$PREFIX/share/icons/hicolor/48x48/apps"
cp "$src/lib/quibbet/Quibbet.exe" "$src/lib/quibbet/Tallybet.exe" "$PREFIX/lib/quibbet/"
cp "$src/bin/quibbet" "$PREFIX/bin/quibbet"
chmod 755 "$PREFIX/bin/quibbet"
ln -sf quibbet "$PREFIX/bin/tallybet"
cp "$src/share/applications/quibbet.desktop" "$src/share/applications/tallybet.desktop" "$PREFIX/share/applications/"
cp "$src/share/icons/hicolor/48x48/apps/quibbet.png" "$PREFIX/share/icons/hicolor/48x48/apps/"
echo "Quibbet installed in $PREFIX. Start it from the menu or with: $PREFIX/bin/quibbet"
