#!/usr/bin/env bash
# Validates quillmap-cli's SARIF logs with the SARIF Multitool, with the rules of GitHub
# code scanning: no error and no warning may be left. Exits 77 (skipped) only when npm
# cannot reach its registry to fetch the tool.
#   sarif_validate.sh CLI SETTINGS TOOLS_DIR WORK_DIR PROJECT...
set -uo pipefail
cli=$1 settings=$2 tools=$3 work=$4
shift 4
mkdir -p "$work"
export DOTNET_SYSTEM_GLOBALIZATION_INVARIANT=1  # the tool needs no ICU then
if [ ! -x "$tools/node_modules/.bin/sarif-multitool" ]; then
  if ! command -v npm >/dev/null; then
    echo "SKIP: npm is not installed (scripts/deps.sh installs it)"
    exit 77
  fi
  if ! npm install --prefix "$tools" --no-audit --no-fund @microsoft/sarif-multitool >"$work/npm.log" 2>&1; then
    if ! npm ping >/dev/null 2>&1; then
      echo "SKIP: the npm registry cannot be reached to install @microsoft/sarif-multitool"
      exit 77
    fi
    cat "$work/npm.log" >&2
    echo "FAIL: npm install @microsoft/sarif-multitool" >&2
    exit 1
  fi
fi
status=0
i=0
for project in "$@"; do
  i=$((i + 1))
  log="$work/log$i.sarif" report="$work/validation$i.sarif"
  rm -f "$report"
  "$cli" "$project" --settings "$settings" --findings sarif --output "$log" || { echo "FAIL: $project"; exit 1; }
  # npx hands its arguments to a shell, so the lists keep their quotes.
  (cd "$tools" && npx --no-install @microsoft/sarif-multitool validate --rule-kind '"Sarif;Ghas"' \
    --level '"Error;Warning"' --output "$report" "$log") >"$work/validate$i.txt" 2>&1
  if [ ! -f "$report" ]; then
    cat "$work/validate$i.txt"
    echo "FAIL: the Multitool wrote no report for $project"
    exit 1
  fi
  if grep -q '"ruleId"' "$report"; then
    grep -E 'error|warning' "$work/validate$i.txt"
    echo "FAIL: $project: the Multitool found errors or warnings"
    status=1
  fi
done
[ $status -eq 0 ] && echo "ok: $i logs valid"
exit $status
