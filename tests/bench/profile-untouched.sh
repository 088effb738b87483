#!/usr/bin/env bash
# Runs the editor benchmark that opens a saved document (which puts the file on the
# recent-file list) with a home and a temporary folder of its own, then checks that no
# settings of the program were written under the home and that the temporary folder is
# empty again.
set -euo pipefail
bench=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() {
    echo "FAIL: $*" >&2
    exit 1
}
mkdir -p "$work/home" "$work/tmp" "$work/runtime"
chmod 700 "$work/runtime"
if ! env HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" TMPDIR="$work/tmp" \
    XDG_RUNTIME_DIR="$work/runtime" QT_QPA_PLATFORM=offscreen \
    "$bench" --benchmark_filter='BM_OpenDocumentMemory/1/' >"$work/run.log" 2>&1; then
    fail "the benchmark failed: $(cat "$work/run.log")"
fi
grep -q 'BM_OpenDocumentMemory/1/' "$work/run.log" || fail "the benchmark did not run"
written=$(find "$work/home" \( -path '*Calorix*' -o -name '*.conf' \) -print)
[ -z "$written" ] || fail "the benchmark wrote to the profile: $written"
left=$(ls -A "$work/tmp")
[ -z "$left" ] || fail "the benchmark left in the temporary folder: $left"
echo "profile and temporary folder untouched"
