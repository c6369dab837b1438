#!/usr/bin/env bash
# cmake --install into a scratch prefix puts everything where a desktop finds it.
#   install_test.sh BUILD_DIR APP_ID
set -euo pipefail
build=$1 app_id=$2
source "$(dirname "$0")/check_tree.sh"
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix" >/dev/null
check_tree "$prefix" "$app_id"
