#!/usr/bin/env bash
# installed-programs.sh BUILD VERSION APP_ID: installs BUILD into a temporary prefix and
# runs what was installed there, away from the build folder: both programs' versions, the
# command-line tool on a new document, the editor with that document (offscreen, and on a
# private X server in Polish and in English), the desktop entry, the AppStream file, the
# icons and the file type as the desktop's own tools read them.
set -euo pipefail
# No output is piped into grep -q or head: with pipefail the writer's SIGPIPE, when the
# reader stops early, would fail a check at random.
build=$1 version=$2 app_id=$3

work=$(mktemp -d)
pids=()
cleanup() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    rm -rf "$work"
}
trap cleanup EXIT
fail() {
    echo "FAIL: $*" >&2
    exit 1
}

prefix=$work/usr
cmake --install "$build" --prefix "$prefix" >/dev/null
cd "$work"
# A home of its own: the editor keeps its recent files there.
export HOME=$work/home XDG_CONFIG_HOME=$work/home/.config XDG_DATA_HOME=$work/home/.local/share
mkdir -p "$HOME"
unset QT_QPA_PLATFORM

# Nothing points back into the build folder.
for program in psychar psychar-cli; do
    if grep -q 'R\(UN\)\?PATH' <<<"$(readelf -d "$prefix/bin/$program")"; then
        fail "$program keeps a library path"
    fi
done

# --version needs no display.
for program in psychar psychar-cli; do
    printed=$(env -u DISPLAY -u WAYLAND_DISPLAY "$prefix/bin/$program" --version)
    [ "$printed" = "$program $version" ] || fail "$program --version printed '$printed'"
done

cli=$prefix/bin/psychar-cli
"$cli" new chart.hxc
[ "$(stat -c %s chart.hxc)" -gt 250 ] || fail "new wrote no chart document"
"$cli" render chart.hxc -o chart.svg
grep -q '<svg width="297mm" height="210mm"' chart.svg || fail "render wrote no SVG page"
"$cli" render chart.hxc -o chart.pdf --lang pl
grep -q 'Ciśnienie atmosferyczne' <<<"$(pdftotext chart.pdf -)" || fail "the PDF report is not in Polish"

# The editor opens the document and keeps running; a file it cannot open would end it.
QT_QPA_PLATFORM=offscreen "$prefix/bin/psychar" chart.hxc >editor.log 2>&1 &
editor=$!
pids+=("$editor")
sleep 2
kill -0 "$editor" 2>/dev/null || fail "the offscreen editor ended: $(cat editor.log)"
kill "$editor"

# On an X server of its own, F1 opens the help window, titled in the interface language,
# once the splash is gone. The server writes its display number once it takes clients; on
# a loaded machine that can take many seconds.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>display 2>xvfb.log &
server=$!
pids+=("$server")
for _ in $(seq 600); do
    [ -s display ] && break
    kill -0 "$server" 2>/dev/null || fail "Xvfb ended: $(cat xvfb.log)"
    sleep 0.1
done
[ -s display ] || fail "Xvfb took no clients within a minute"
export DISPLAY=":$(cat display)"
# Sets title to the title of the help window that F1 opens in the editor started in the
# language given, or to nothing.
help_title() {
    local language=$1 window
    title=
    env LANG="$language" LC_ALL="$language" "$prefix/bin/psychar" chart.hxc >editor.log 2>&1 &
    local gui=$!
    pids+=("$gui")
    window=$(timeout 60 xdotool search --sync --onlyvisible --name '^Psychar - \[chart\]$') ||
        fail "no editor window in $language: $(cat editor.log)"
    window=${window%%$'\n'*}
    # The splash over the file takes the first key; Shift hides it and does nothing else.
    # On a busy machine the splash may come up after the first keys, so they are sent
    # again until the help window shows.
    for _ in $(seq 20); do
        xdotool windowfocus --sync "$window" key shift sleep 0.3 key F1
        for _ in $(seq 15); do
            for candidate in "Pomoc programu Psychar" "Psychar Help"; do
                xdotool search --name "^$candidate\$" >/dev/null && title=$candidate
            done
            [ -n "$title" ] && break 2
            sleep 0.2
        done
    done
    kill "$gui"
    wait "$gui" 2>/dev/null || true
}
for case in "pl_PL.UTF-8=Pomoc programu Psychar" "en_GB.UTF-8=Psychar Help"; do
    language=${case%%=*} expected=${case#*=}
    help_title "$language"
    [ "$title" = "$expected" ] || fail "the help window in $language is titled '$title'"
done

share=$prefix/share
desktop-file-validate "$share/applications/$app_id.desktop" || fail "desktop entry"
report=$(appstreamcli validate --no-net "$share/metainfo/$app_id.metainfo.xml") ||
    fail "AppStream file: $report"
for size in 48 256; do
    file "$share/icons/hicolor/${size}x$size/apps/$app_id.png" |
        grep -q "PNG image data, $size x $size" || fail "no $size px icon"
done
[ -s "$share/icons/hicolor/scalable/apps/$app_id.svg" ] || fail "no scalable icon"

# What the package's triggers do on a machine: build the file type and application
# caches; then a chart file is of the program's type and opens in it.
export PATH=$prefix/bin:$PATH XDG_DATA_DIRS=$share:/usr/share
update-mime-database "$share/mime"
update-desktop-database "$share/applications"
type=$(gio info -a standard::content-type chart.hxc | sed -n 's/.*standard::content-type: //p')
[ "$type" = application/x-psychar-hxc ] || fail "a chart file is of type '$type'"
handlers=$(gio mime application/x-psychar-hxc)
grep -q "Default application.*: $app_id.desktop" <<<"$handlers" ||
    fail "chart files do not open in the editor: $handlers"
for page in psychar psychar-cli; do
    warnings=$(man --warnings -l "$share/man/man1/$page.1.gz" 2>&1 >/dev/null)
    [ -z "$warnings" ] || fail "manual page $page: $warnings"
done
echo "installed programs: all checks passed"
