#!/usr/bin/env bash
# package-contents.sh BUILD VERSION APP_ID: makes the Debian package of BUILD in a
# temporary folder and checks what it would install and what it asks for.
set -euo pipefail
build=$1 version=$2 app_id=$3

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() {
    echo "FAIL: $*" >&2
    exit 1
}

cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work" >"$work/cpack.log" 2>&1 ||
    fail "cpack: $(cat "$work/cpack.log")"
package=$(find "$work" -maxdepth 1 -name "psychar_${version}_*.deb")
[ -n "$package" ] || fail "no psychar_${version}_*.deb"

contents=$(dpkg-deb -c "$package" | awk '{ print $6 }')
for path in \
    ./usr/bin/psychar \
    ./usr/bin/psychar-cli \
    "./usr/share/applications/$app_id.desktop" \
    "./usr/share/icons/hicolor/scalable/apps/$app_id.svg" \
    "./usr/share/icons/hicolor/48x48/apps/$app_id.png" \
    "./usr/share/icons/hicolor/256x256/apps/$app_id.png" \
    "./usr/share/mime/packages/$app_id.xml" \
    "./usr/share/metainfo/$app_id.metainfo.xml" \
    ./usr/share/man/man1/psychar-cli.1.gz; do
    grep -qxF "$path" <<<"$contents" || fail "the package lacks $path"
done
grep -qE '^\./usr/lib/python3/dist-packages/psychar\..*\.so$' <<<"$contents" ||
    fail "the package lacks the Python module"
grep -qE '^\./usr/lib/python3/dist-packages/_psychar_render\..*\.so$' <<<"$contents" ||
    fail "the package lacks the Python module's renderer"

[ "$(dpkg-deb -f "$package" Package)" = psychar ] || fail "package name"
[ "$(dpkg-deb -f "$package" Version)" = "$version" ] || fail "package version"
depends=$(dpkg-deb -f "$package" Depends)
for library in libqt6core6 libqt6gui6 libqt6widgets6 libqt6svg6 libqt6printsupport6 \
    fonts-liberation2 python3; do
    grep -q "\\b$library\\b" <<<"$depends" || fail "Depends lacks $library: $depends"
done
echo "package contents: all checks passed"
