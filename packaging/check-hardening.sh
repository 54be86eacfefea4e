#!/usr/bin/env bash
# Checks that programs carry the distribution's hardening, as lintian looks for it:
#   packaging/check-hardening.sh PROGRAM...
# PIE, full RELRO with bind-now, the stack protector and fortified functions.
set -euo pipefail

failures=0
for program in "$@"; do
  fail() {
    echo "FAILED: $program: $*" >&2
    failures=$((failures + 1))
  }
  header=$(readelf -h "$program")
  dynamic=$(readelf -d "$program")
  segments=$(readelf -l "$program")
  symbols=$(nm -D "$program")
  grep -q 'Type: *DYN' <<<"$header" || fail "not built as a position-independent executable (PIE)"
  grep -q 'GNU_RELRO' <<<"$segments" || fail "no RELRO segment (-Wl,-z,relro)"
  grep -Eq '\(FLAGS\).*BIND_NOW|\(FLAGS_1\).*NOW' <<<"$dynamic" || fail "not bound now (-Wl,-z,now)"
  grep -q '__stack_chk_fail' <<<"$symbols" || fail "no stack protector (-fstack-protector-strong)"
  grep -Eq ' __[a-z_]+_chk(@|$)' <<<"$symbols" || fail "no fortified functions (-D_FORTIFY_SOURCE)"
done
if [ "$failures" -ne 0 ]; then
  exit 1
fi
echo "hardened: $*"
