#!/usr/bin/env bash
# Installs the release build with `cmake --install` and as its Debian package,
# and starts each installed program the way the menu entry does: by the entry's
# Exec line, from another folder, with a clean environment, on the offscreen
# platform. A probe loaded into it (tests/install/intro_probe.cpp) checks that
# the intro page comes up drawn exactly as the gallery draws it, pictures
# included, and clicks "KONEC"; the program must then end by itself.
# Under CI, as root, the package is installed on the machine with apt and
# purged again; elsewhere it is unpacked into a scratch root.
set -euo pipefail
cd "$(dirname "$0")/.."
build=$PWD/build/release
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
fail() { echo "check_package: $*" >&2; exit 1; }
step() { echo "== $*"; }

cmake --build "$build" --target veloran veloran_icons veloran_manual veloran_gallery veloran_intro_probe veloran_screenshots >/dev/null
"$build/veloran_gallery" "$scratch/reference" 0

# Starts `$1` (a command on PATH, or a path) as a desktop would, with the
# folders of $2 on PATH, and checks what the probe saw.
start_like_the_menu() {
    local command=$1 path=$2 output status=0 caches
    mkdir -p "$scratch/home" && mkdir -m 700 -p "$scratch/runtime"
    # Run as root, a font cache would go to the system's cache folder.
    caches=$(ls -A /var/cache/fontconfig 2>/dev/null || true)
    output=$(cd / && env -i HOME="$scratch/home" XDG_RUNTIME_DIR="$scratch/runtime" PATH="$path" QT_QPA_PLATFORM=offscreen \
        LD_PRELOAD="$build/tests/libveloran_intro_probe.so" \
        VELORAN_PROBE_REFERENCE="$scratch/reference/form000.png" VELORAN_PROBE_SHOT="$build/installed-intro.png" \
        timeout 60 "$command" 2>&1) || status=$?
    echo "$output" | sed 's/^/   /'
    [ "$status" -eq 0 ] || fail "$command ended with status $status"
    # The program title comes from the executable's real name, not a link's.
    grep -q 'titled "veloran"' <<<"$output" || fail "$command: no window with the program title was painted"
    grep -q 'drawn exactly as' <<<"$output" || fail "$command: the intro page was not checked"
    [ -z "$(ls -A "$scratch/home")" ] || fail "$command wrote into the home folder: $(ls -A "$scratch/home")"
    [ "$(ls -A /var/cache/fontconfig 2>/dev/null || true)" = "$caches" ] || fail "$command wrote into /var/cache/fontconfig"
}

# The files of an installed tree under its prefix, one path a line.
installed_files() { (cd "$1" && find . -type f -o -type l | sed 's|^\./||' | sort); }

check_tree() {
    local prefix=$1 size
    [ "$(ls "$prefix/bin")" = veloran ] || fail "bin/ holds more than the program: $(ls "$prefix/bin")"
    file -L "$prefix/bin/veloran" | grep -q ', stripped' || fail "the installed executable is not stripped"
    diff <(cd "$build/data" && ls) <(ls "$prefix/share/veloran/data") >/dev/null || fail "share/veloran/data differs from the build's data/"
    diff <(cd "$build/fonts" && ls) <(ls "$prefix/share/veloran/fonts") >/dev/null || fail "share/veloran/fonts differs from the build's fonts/"
    desktop-file-validate "$prefix/share/applications/veloran.desktop"
    appstreamcli validate --no-net --pedantic "$prefix"/share/metainfo/*.metainfo.xml >/dev/null \
        || appstreamcli validate --no-net --pedantic "$prefix"/share/metainfo/*.metainfo.xml
    file "$prefix/share/icons/hicolor/scalable/apps/veloran.svg" | grep -q 'SVG' || fail "no scalable icon"
    for size in 16 22 24 32 48 64 128 256; do
        file "$prefix/share/icons/hicolor/${size}x${size}/apps/veloran.png" | grep -q "PNG image data, $size x $size" \
            || fail "no ${size} px icon"
    done
    installed_files "$prefix" | grep -Ev '^(bin/veloran|share/veloran/(data|fonts)/[^/]+|share/applications/veloran\.desktop|share/metainfo/[a-z.]+\.metainfo\.xml|share/icons/hicolor/[^/]+/apps/veloran\.(png|svg)|share/doc/veloran/copyright|share/man/man1/veloran\.1\.gz)$' \
        && fail "files installed beyond the program's own (above)"
    return 0
}

# The screenshots the metadata names, at the sizes it gives.
check_screenshots() {
    local images width height url
    images=$(sed -n 's|.*<image [^>]*width="\([0-9]*\)" height="\([0-9]*\)">\([^<]*\)</image>.*|\1 \2 \3|p' "$1")
    [ -n "$images" ] || fail "the metadata names no screenshot"
    while read -r width height url; do
        file "$build/desktop/screenshots/${url##*/}" | grep -q "PNG image data, $width x $height" \
            || fail "the screenshot ${url##*/} is not a $width x $height picture"
    done <<<"$images"
}

step "cmake --install into a scratch prefix"
cmake --install "$build" --prefix "$scratch/prefix" >/dev/null
check_tree "$scratch/prefix"
check_screenshots "$scratch"/prefix/share/metainfo/*.metainfo.xml
mkdir -p "$scratch/links"
ln -s "$scratch/prefix/bin/veloran" "$scratch/links/start-veloran"
step "started through a symlink from another folder"
start_like_the_menu start-veloran "$scratch/links:/usr/bin:/bin"

step "Debian package"
rm -rf "$build/package"
(cd "$build" && cpack -G DEB >/dev/null)
deb=$(ls "$build"/package/veloran_*.deb)
dpkg-deb --info "$deb" | sed -n 's/^ \(Package\|Version\|Installed-Size\|Depends\):/   \1:/p'
depends=$(dpkg-deb --field "$deb" Depends)
for package in libqt6core6 libqt6gui6 libqt6widgets6 libjpeg62-turbo qt6-qpa-plugins; do
    grep -q "\b$package\b" <<<"$depends" || fail "the package does not depend on $package"
done
diff <(dpkg-deb --fsys-tarfile "$deb" | tar -t | grep -v '/$' | sed 's|^\./usr/||' | sort) <(installed_files "$scratch/prefix") \
    || fail "the package holds other files than cmake --install installs"

if [ "$(id -u)" -eq 0 ] && [ "${CI:-}" = true ]; then
    step "apt install of the package"
    cp "$deb" "$scratch/"
    DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "$scratch/${deb##*/}" >/dev/null
    desktop-file-validate /usr/share/applications/veloran.desktop
    exec_line=$(sed -n 's/^Exec=//p' /usr/share/applications/veloran.desktop)
    step "started by the menu entry's Exec line: $exec_line"
    start_like_the_menu "$exec_line" /usr/local/bin:/usr/bin:/bin
    files=$(dpkg -L veloran)
    DEBIAN_FRONTEND=noninteractive apt-get purge -y -qq veloran >/dev/null
    left=$(while read -r f; do [ -f "$f" ] || [ -L "$f" ] && echo "$f"; done <<<"$files"; [ -e /usr/share/veloran ] && echo /usr/share/veloran || true)
    [ -z "$left" ] || fail "left behind after purge: $left"
    dpkg -s veloran >/dev/null 2>&1 && fail "veloran still known to dpkg after purge"
else
    step "package unpacked into a scratch root"
    apt-get install -s -q "$deb" 2>/dev/null | grep -q '^Inst veloran' || fail "apt cannot resolve the package's dependencies"
    dpkg-deb -x "$deb" "$scratch/root"
    exec_line=$(sed -n 's/^Exec=//p' "$scratch/root/usr/share/applications/veloran.desktop")
    step "started by the menu entry's Exec line: $exec_line"
    start_like_the_menu "$exec_line" "$scratch/root/usr/bin:/usr/bin:/bin"
fi
echo "check_package: $(du -k "$deb" | cut -f1) KiB package, $(dpkg-deb --field "$deb" Installed-Size) KiB installed: all checks passed"
