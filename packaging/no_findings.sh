#!/usr/bin/env bash
# Runs a checker and fails when it fails or reports an error or a warning: a
# line that starts with "E:" or "W:" (lintian, appstreamcli) or holds
# "warning:" or "error:", with or without groff's place between the word and
# the colon ("warning [p 1, 7.3i]:").
#   no_findings.sh COMMAND [ARG...]
set -uo pipefail
output=$("$@" 2>&1)
status=$?
findings=$(printf '%s\n' "$output" | grep -E '^(E|W): |(warning|error)( \[[^]]*\])?:')
printf '%s\n' "$output" | head -40
if [ "$status" -ne 0 ] || [ -n "$findings" ]; then
  printf 'FAILED (exit %s): %s\n%s\n' "$status" "$*" "$findings"
  exit 1
fi
echo "ok: no error and no warning"
