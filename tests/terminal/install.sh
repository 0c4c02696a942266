#!/usr/bin/env bash
# Installed as a user installs it, then started from another folder:
#   - cmake --install into a prefix: the program, its screen library, the
#     manual page, the licence; no slbtool. The prefix is then moved, and the
#     program still shows its pictures and says nothing about its library;
#   - the Debian package from cpack: its name, version, Depends and
#     description, its files, and the program unpacked from it.
source "$(dirname "$0")/lib.sh"
program=$1 build_dir=$2
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build_dir/CMakeCache.txt")
[ -n "$version" ] || term_fail "no version in project()"

# The splash, the title and the menu with their pictures, then X: a clean end.
expect_pictures_from() {
  local folder=$1 installed=$2
  term_start 80 25 "$folder" "$installed"
  term_wait_text "p r e s e n t s"
  term_wait_settled
  term_send Space
  term_wait_text "Press any key to begin"
  term_send Space
  term_wait_text "$term_menu_text"
  term_send x
  term_wait_ended
  term_shows "exit status 0;" || term_fail "$installed: exit status not 0"
  term_lacks "not found" || term_fail "$installed: the library was not found"
  term_stop
}

prefix=$term_dir/prefix
cmake --install "$build_dir" --prefix "$prefix" >"$term_dir/install.log" 2>&1 ||
  term_fail "cmake --install failed: $(cat "$term_dir/install.log")"
for file in bin/starcompass share/starcompass/starcmp1.slb share/starcompass/starcompass.atlas \
  lib/starcompass/starcompass-zones.so share/man/man1/starcompass.1.gz \
  share/doc/starcompass/copyright; do
  [ -f "$prefix/$file" ] || term_fail "not installed: $file"
done
[ ! -e "$prefix/bin/slbtool" ] || term_fail "slbtool installed without being asked for"
zcat "$prefix/share/man/man1/starcompass.1.gz" | grep -q '^\.SH EXIT STATUS' ||
  term_fail "the manual page has no exit statuses"
mkdir -p "$term_dir/elsewhere"
mv "$prefix" "$term_dir/moved"
expect_pictures_from "$term_dir/elsewhere" "$term_dir/moved/bin/starcompass"
# The moved program finds its atlas and its zone reader too.
paris_zone() {
  (cd "$term_dir/elsewhere" && "$1" chart --place Paris --time 10.30 --day 4 --month 7 --year 1976) |
    grep -qF '"abbreviation":"CEST"'
}
paris_zone "$term_dir/moved/bin/starcompass" || term_fail "the moved program reads no place or zone"

# The Debian package, made from this build folder.
cpack -G DEB --config "$build_dir/CPackConfig.cmake" -B "$term_dir/package" >"$term_dir/cpack.log" 2>&1 ||
  term_fail "cpack failed: $(cat "$term_dir/cpack.log")"
package=$(ls "$term_dir"/package/*.deb)
field() { dpkg-deb -f "$package" "$1"; }
[ "$(field Package)" = starcompass ] || term_fail "package name $(field Package)"
[ "$(field Version)" = "$version" ] || term_fail "package version $(field Version), not $version"
field Depends | grep -q 'libncursesw6' || term_fail "Depends lacks the ncurses runtime: $(field Depends)"
field Description | grep -q 'natal horoscopes' || term_fail "no description"
contents=$(dpkg-deb -c "$package" | awk '{ print $6 }')
for file in ./usr/bin/starcompass ./usr/share/starcompass/starcmp1.slb \
  ./usr/share/man/man1/starcompass.1.gz ./usr/share/doc/starcompass/copyright \
  ./usr/share/doc/starcompass/changelog.gz ./usr/lib/starcompass/starcompass-zones.so \
  ./usr/share/starcompass/starcompass.atlas; do
  grep -qxF "$file" <<<"$contents" || term_fail "not in the package: $file"
done
grep -q slbtool <<<"$contents" && term_fail "slbtool is in the package"
dpkg-deb -x "$package" "$term_dir/root"
zcat "$term_dir/root/usr/share/doc/starcompass/changelog.gz" | head -n 1 |
  grep -qF "starcompass ($version)" || term_fail "the change log is not for $version"
# The hardening a distribution expects, without the compiler's notes.
binary="$term_dir/root/usr/bin/starcompass"
readelf -d "$binary" | grep -q 'FLAGS.*BIND_NOW' || term_fail "not linked with bind-now"
readelf -lW "$binary" | grep -q GNU_RELRO || term_fail "no read-only relocations"
readelf -SW "$binary" | grep -qF '.comment' && term_fail "the binary keeps its .comment section"
symbols=$(nm -D "$binary")
grep -q '__stack_chk_fail' <<<"$symbols" || term_fail "no stack protector"
grep -q '__[a-z]*printf_chk' <<<"$symbols" || term_fail "no fortified functions"
expect_pictures_from "$term_dir/elsewhere" "$term_dir/root/usr/bin/starcompass"
paris_zone "$term_dir/root/usr/bin/starcompass" || term_fail "the packaged program reads no zone"
echo "install: all passed"
