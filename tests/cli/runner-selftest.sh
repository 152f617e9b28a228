#!/usr/bin/env bash
# Checks golden-runner.sh itself where a wrong runner would pass silently:
#   - a case that pins the clock is skipped (status 77) when faketime is missing, but
#     fails (status 1) when CI=true, so CI never hides the date-dependent cases;
#   - a case whose output or exit status differs from the expected one fails.
#
#   runner-selftest.sh PATH/TO/golden-runner.sh PATH/TO/quillon-cli
set -u
runner=$1
cli=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
problems=0
fail() {
    echo "FAIL: $1"
    problems=$((problems + 1))
}

# A PATH with what the runner needs, without faketime.
mkdir "$work/bin"
for tool in bash mktemp rm wc grep mv diff head sed cat; do
    ln -s "$(command -v "$tool")" "$work/bin/$tool"
done

cat >"$work/clock.txt" <<'EOF'
case: needs the clock
faketime: 2024-03-15 10:30:00
run: --version
out: anything
EOF

out=$(env -u CI PATH="$work/bin" bash "$runner" "$cli" "$work/clock.txt")
status=$?
[ "$status" -eq 77 ] || fail "without faketime and without CI: status $status, expected 77"
grep -q '^SKIP ' <<<"$out" || fail "without faketime and without CI: no SKIP line"

for ci in true 1; do
    out=$(env CI=$ci PATH="$work/bin" bash "$runner" "$cli" "$work/clock.txt")
    status=$?
    [ "$status" -eq 1 ] || fail "without faketime and CI=$ci: status $status, expected 1"
    grep -q '^FAIL .*needs faketime' <<<"$out" || fail "without faketime and CI=$ci: no FAIL line"
done

cat >"$work/wrong.txt" <<'EOF'
case: a wrong display
keys: 1 + 1 =
display: 3.0000

case: a usage error with an expected status 0
run: --places 99 1
out: 1.0000
EOF
out=$(bash "$runner" "$cli" "$work/wrong.txt")
status=$?
[ "$status" -eq 1 ] || fail "wrong expectations: status $status, expected 1"
[ "$(grep -c '^FAIL ' <<<"$out")" -eq 2 ] || fail "wrong expectations: expected two FAIL lines"

[ "$problems" -eq 0 ] && echo "runner self-test passed"
[ "$problems" -eq 0 ]
