#!/usr/bin/env bash
# Checks the Debian package that `make package` built, as CI does:
#   packaging/check-package.sh build/valmyr-areabuilder_VERSION_ARCH.deb
# the desktop entry and the AppStream metainfo through their validators, the package
# through lintian (errors fail, warnings are listed), then an install test: the package
# unpacked into a temporary root, every file it lists present, its programs run from there.
set -euo pipefail

deb=$(realpath "${1:?usage: check-package.sh PACKAGE.deb}")
cd "$(dirname "$0")/.."
sample=$PWD/examples/sample.are

failures=0
fail() {
  echo "FAILED: $*" >&2
  failures=$((failures + 1))
}
step() { echo "== $*"; }

root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
dpkg-deb -x "$deb" "$root/install"
dpkg-deb -e "$deb" "$root/control"
version=$(dpkg-deb -f "$deb" Version)
package=$(dpkg-deb -f "$deb" Package)
prefix=$root/install/usr
doc=$prefix/share/doc/$package

step "desktop-file-validate"
desktop-file-validate "$prefix/share/applications/valmyr-areabuilder.desktop" ||
  fail "desktop-file-validate"

step "appstreamcli validate"
appstreamcli validate --no-net --pedantic \
  "$prefix/share/metainfo/org.valmyr.areabuilder.metainfo.xml" || fail "appstreamcli validate"

step "lintian (errors and the hardening and stripping tags fail; every other tag is listed)"
lintian --fail-on error --display-info --tag-display-limit 0 "$deb" | tee "$root/lintian.out" ||
  fail "lintian"
# The programs are built with the distribution's hardening flags and stripped as dh_strip
# strips: lintian reports these as warnings or info, which must not pass.
for tag in hardening-no-bindnow hardening-no-fortify-functions hardening-no-relro \
  hardening-no-pie unstripped-binary-or-object \
  binary-has-unneeded-section; do
  if grep -q ": $tag\b" "$root/lintian.out"; then
    fail "lintian: $tag"
  fi
done

step "the programs are hardened as the distribution builds its own"
./packaging/check-hardening.sh "$prefix/bin/areatool" "$prefix/bin/areabuilder" ||
  fail "the programs lack the distribution's hardening"

step "every file the package lists is in the unpacked tree, its checksums match"
listed=0
while read -r mode _ _ _ _ path rest; do
  path=${path#./}
  [ -n "$path" ] || continue
  listed=$((listed + 1))
  case $mode in
    d*) [ -d "$root/install/$path" ] || fail "missing folder /$path" ;;
    l*) [ -L "$root/install/$path" ] || fail "missing link /$path" ;;
    *) [ -f "$root/install/$path" ] || fail "missing file /$path" ;;
  esac
done < <(dpkg-deb -c "$deb" | awk '{ print $1, $2, $3, $4, $5, $6 }')
echo "$listed entries"
(cd "$root/install" && md5sum --quiet -c "$root/control/md5sums") || fail "md5sums"

step "the package holds what a desktop program needs"
for path in \
  bin/areatool bin/areabuilder \
  share/applications/valmyr-areabuilder.desktop \
  share/mime/packages/valmyr-areabuilder.xml \
  share/icons/hicolor/scalable/apps/valmyr-areabuilder.svg \
  share/icons/hicolor/256x256/apps/valmyr-areabuilder.png \
  share/metainfo/org.valmyr.areabuilder.metainfo.xml \
  share/man/man1/areatool.1.gz share/man/man1/areabuilder.1.gz \
  share/bash-completion/completions/areatool \
  "share/doc/$package/copyright" "share/doc/$package/changelog.gz" \
  "share/doc/$package/README.md" "share/doc/$package/guide.md"; do
  [ -s "$prefix/$path" ] || fail "the package lacks /usr/$path"
done
# Every picture the guide and the README show is installed beside them.
for text in guide.md README.md; do
  [ -f "$doc/$text" ] || continue
  while read -r picture; do
    [ -f "$doc/$picture" ] || fail "$text shows $picture, which is not installed"
  done < <(grep -o '!\[[^]]*\]([^)]*\.png)' "$doc/$text" | sed 's/.*(\(.*\))/\1/' | sort -u)
done
file "$prefix/share/icons/hicolor/256x256/apps/valmyr-areabuilder.png" | grep -q '256 x 256' ||
  fail "the hicolor 256x256 icon is not 256 by 256 pixels"

step "the installed programs run"
for program in areatool areabuilder; do
  if ldd "$prefix/bin/$program" | grep 'not found'; then
    fail "$program needs libraries that are not installed"
  fi
done
tool_version=$("$prefix/bin/areatool" --version) || fail "areatool --version"
[ "$tool_version" = "areatool $version" ] ||
  fail "areatool --version says '$tool_version', the package is $version"
"$prefix/bin/areatool" stats "$sample" >/dev/null 2>&1 || fail "areatool stats on the sample"
mkdir -m 700 "$root/runtime"
export XDG_CONFIG_HOME=$root/config XDG_RUNTIME_DIR=$root/runtime
builder_version=$(QT_QPA_PLATFORM=offscreen "$prefix/bin/areabuilder" --version) ||
  fail "areabuilder --version"
[[ $builder_version == *"$version"* ]] ||
  fail "areabuilder --version says '$builder_version', the package is $version"

# The editor on the sample: it must come up and stay up, saying nothing on standard error.
QT_QPA_PLATFORM=offscreen "$prefix/bin/areabuilder" "$sample" \
  >"$root/areabuilder.out" 2>"$root/areabuilder.err" &
builder=$!
sleep 5
if kill -0 "$builder" 2>/dev/null; then
  kill "$builder"
  wait "$builder" 2>/dev/null || true
else
  wait "$builder" && code=0 || code=$?
  fail "areabuilder on the sample ended by itself (exit code $code)"
fi
# Opening a file puts it on the recent files list of the settings: so the sample was read.
grep -qF "RecentFiles=$sample" "$XDG_CONFIG_HOME/Valmyr Area Builder/areabuilder.ini" ||
  fail "areabuilder did not open the sample (it is not among its recent files)"
# The offscreen platform says that it cannot pass size hints to a window manager: not ours.
if grep -v 'does not support propagateSizeHints' "$root/areabuilder.err" >&2; then
  fail "areabuilder on the sample wrote to standard error"
fi

step "bash completion of areatool"
completions() {
  # The completion with the two helpers of the bash-completion package stood in for.
  bash -c '
    _init_completion() { cur=${COMP_WORDS[COMP_CWORD]}; prev=${COMP_WORDS[COMP_CWORD-1]};
                         words=("${COMP_WORDS[@]}"); cword=$COMP_CWORD; }
    _filedir() { COMPREPLY=(FILES); }
    source "$1"; shift
    COMP_WORDS=("$@"); COMP_CWORD=$(($# - 1))
    _areatool
    echo "${COMPREPLY[*]}"' _ "$prefix/share/bash-completion/completions/areatool" "$@"
}
expect_completion() {
  local expected=$1; shift
  local got
  got=$(completions "$@")
  [ "$got" = "$expected" ] || fail "completing '$*' gave '$got', not '$expected'"
}
expect_completion "check" areatool ch
expect_completion "normalize" areatool -q no
expect_completion "--severity" areatool check --sev
expect_completion "error warning note" areatool check --severity ""
expect_completion "skeleton objects" areatool export ""
expect_completion "FILES" areatool export objects ""
expect_completion "FILES" areatool normalize -o ""
expect_completion "--unix" areatool shift f.are 100 --un

if [ "$failures" -ne 0 ]; then
  echo "$failures check(s) of $deb failed" >&2
  exit 1
fi
echo "All checks of $deb passed"
