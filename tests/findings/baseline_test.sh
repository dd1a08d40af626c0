#!/usr/bin/env bash
# A team adopts Quillmap: the findings of today's sample become the baseline, one dead
# procedure is added, and only that one fails the build.
#   baseline_test.sh CLI SAMPLE_DIR PROJECT_NAME SETTINGS WORK_DIR
set -euo pipefail
cli=$1 sample=$2 project=$3 settings=$4 work=$5
rm -rf "$work" && mkdir -p "$work" && cp -r "$sample"/. "$work"/
run() { "$cli" "$work/$project" --settings "$settings" "$@"; }
fail() { echo "FAIL: $*" >&2; exit 1; }

run --findings sarif --output "$work/old.sarif" --write-baseline "$work/old.json" --fail-on note \
  && fail "the sample has findings, so --fail-on note should fail" || [ $? -eq 1 ] || fail "exit code"
module=$(ls "$work" | grep -i '\.bas$' | head -n 1)
printf 'Public Sub NobodyCallsMe()\r\nEnd Sub\r\n' >>"$work/$module"

for base in old.sarif old.json; do
  set +e
  out=$(run --findings gnu --baseline "$work/$base" --fail-on warning)
  rc=$?
  set -e
  [ $rc -eq 1 ] || fail "--baseline $base --fail-on warning: exit code $rc, expected 1"
  [[ $out == *NobodyCallsMe* ]] || fail "the new procedure is not listed: $out"
done
sarif=$(run --findings sarif --baseline "$work/old.sarif")
new=$(grep -c '"baselineState": *"new"' <<<"$sarif" || true)
[ "$new" -eq 1 ] || fail "$new new findings, expected exactly 1"
grep -q '"baselineState": *"absent"' <<<"$sarif" && fail "nothing was removed, so nothing is absent"
unchanged=$(grep -c '"baselineState": *"unchanged"' <<<"$sarif" || true)
[ "$unchanged" -ge 1 ] || fail "the old findings are not unchanged"
# A baseline that cannot be read or is no findings file fails the run and leaves the
# output as it was, with no file left beside it.
echo kept >"$work/kept.sarif"
files=$(ls "$work" | wc -l)
for bad in "$work/missing.json:No such file or directory" "$work/$module:neither a SARIF log nor JSON findings"; do
  path=${bad%%:*}
  set +e
  msg=$(run --findings sarif --output "$work/kept.sarif" --baseline "$path" 2>&1 >/dev/null)
  rc=$?
  set -e
  [ $rc -eq 2 ] || fail "--baseline $path: exit code $rc, expected 2"
  [ "$msg" = "quillmap-cli: $path: ${bad#*:}" ] || fail "--baseline $path: told '$msg'"
  [ "$(cat "$work/kept.sarif")" = kept ] || fail "--baseline $path: the output was written"
  [ "$(ls "$work" | wc -l)" -eq "$files" ] || fail "--baseline $path: a file was left: $(ls "$work")"
done
# With today's findings as the baseline nothing is new.
run --write-baseline "$work/now.json"
run --baseline "$work/now.json" --fail-on note || fail "nothing new, yet the build fails"
echo "ok: one new finding of $((new + unchanged))"
