#!/usr/bin/env bash
# cpack builds the .deb; lintian finds no error and no warning in it; unpacked,
# it holds the whole installed tree, and it depends on what the program links
# against and on the font.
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
bash "$(dirname "$0")/no_findings.sh" lintian "$deb" || failures=1
dpkg-deb -x "$deb" "$scratch/root"
check_tree "$scratch/root/usr" "$app_id" || failures=1
exit $failures
