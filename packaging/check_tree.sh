# Checks an installed tree under $1 (its usr-like prefix): the executable,
# the desktop entry and both icons, and that the program starts and keeps
# running until it is told to stop. Sourced by the packaging tests.
check_tree() {
  local prefix=$1 app_id=$2
  local failures=0
  for file in bin/pelundra share/applications/$app_id.desktop \
              share/icons/hicolor/16x16/apps/$app_id.png share/icons/hicolor/32x32/apps/$app_id.png; do
    if [ -f "$prefix/$file" ]; then echo "ok: $file"; else echo "missing: $file"; failures=1; fi
  done
  [ -x "$prefix/bin/pelundra" ] || { echo "not executable: bin/pelundra"; failures=1; }
  file "$prefix/share/icons/hicolor/16x16/apps/$app_id.png" | grep -q '16 x 16' || { echo "16 px icon is not 16 x 16"; failures=1; }
  file "$prefix/share/icons/hicolor/32x32/apps/$app_id.png" | grep -q '32 x 32' || { echo "32 px icon is not 32 x 32"; failures=1; }
  grep -qx "Exec=pelundra" "$prefix/share/applications/$app_id.desktop" || { echo "desktop entry does not run pelundra"; failures=1; }

  # The window opens (offscreen) and waits for the user; a window that fails
  # to start ends at once. Stopped after three seconds, as a user would close it.
  local status=0
  QT_QPA_PLATFORM=offscreen timeout -s TERM 3 "$prefix/bin/pelundra" >/dev/null 2>&1 || status=$?
  if [ "$status" -eq 124 ]; then echo "ok: pelundra started and ran until stopped"; else echo "pelundra ended by itself with $status"; failures=1; fi
  return $failures
}
