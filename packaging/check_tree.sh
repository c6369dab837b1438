# Checks an installed tree under $1 (its usr-like prefix): the executable, the
# desktop entry, the AppStream metadata, the icon at every size and scalable,
# the manual page, the licence and changelog, and that the program starts and
# keeps running until it is told to stop. Sourced by the packaging tests.
check_tree() {
  local prefix=$1 app_id=$2
  local failures=0 file size
  local files=(bin/pelundra share/applications/$app_id.desktop
               share/metainfo/$app_id.metainfo.xml
               share/icons/hicolor/scalable/apps/$app_id.svg
               share/man/man1/pelundra.1.gz
               share/doc/pelundra/copyright share/doc/pelundra/changelog.gz)
  for size in 16 22 24 32 48 64 128 256; do
    files+=("share/icons/hicolor/${size}x${size}/apps/$app_id.png")
  done
  for file in "${files[@]}"; do
    if [ -f "$prefix/$file" ]; then echo "ok: $file"; else echo "missing: $file"; failures=1; fi
  done
  [ -x "$prefix/bin/pelundra" ] || { echo "not executable: bin/pelundra"; failures=1; }
  for size in 16 22 24 32 48 64 128 256; do
    file "$prefix/share/icons/hicolor/${size}x${size}/apps/$app_id.png" | grep -q "$size x $size" ||
      { echo "the ${size} px icon is not $size x $size"; failures=1; }
  done
  grep -q '<svg' "$prefix/share/icons/hicolor/scalable/apps/$app_id.svg" || { echo "the scalable icon is no SVG"; failures=1; }
  grep -q 'MIT' "$prefix/share/doc/pelundra/copyright" || { echo "copyright names no MIT licence"; failures=1; }
  zcat "$prefix/share/man/man1/pelundra.1.gz" | grep -q '^\.SH NAME' || { echo "the manual page has no NAME"; failures=1; }
  grep -qx "Exec=pelundra" "$prefix/share/applications/$app_id.desktop" || { echo "desktop entry does not run pelundra"; failures=1; }

  # The window opens (offscreen) and waits for the user; a window that fails
  # to start ends at once. Stopped after three seconds, as a user would close it.
  local status=0
  QT_QPA_PLATFORM=offscreen timeout -s TERM 3 "$prefix/bin/pelundra" >/dev/null 2>&1 || status=$?
  if [ "$status" -eq 124 ]; then echo "ok: pelundra started and ran until stopped"; else echo "pelundra ended by itself with $status"; failures=1; fi
  return $failures
}
