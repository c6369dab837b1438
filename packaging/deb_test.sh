#!/usr/bin/env bash
# cpack builds the .deb; unpacked, it holds the program, its desktop entry and
# icons, and depends on what the program links against and on the font.
#   deb_test.sh BUILD_DIR APP_ID
set -euo pipefail
build=$1 app_id=$2
source "$(dirname "$0")/check_tree.sh"
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
(cd "$build" && cpack -G DEB -B "$scratch/out" >/dev/null)
deb=$(ls "$scratch"/out/*.deb)
echo "built: $(basename "$deb")"
depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
failures=0
for needed in fonts-ipafont-gothic libqt6widgets6 libc6; do
  [[ "$depends" == *"$needed"* ]] || { echo "Depends lacks $needed"; failures=1; }
done
dpkg-deb -x "$deb" "$scratch/root"
check_tree "$scratch/root/usr" "$app_id" || failures=1
exit $failures
