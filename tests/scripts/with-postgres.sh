#!/usr/bin/env bash
# scripts/with-postgres, the part of scripts/test that starts the server: a server that cannot
# start (its port is taken) stops the run before the command, a started one reaches the command
# with the required flag, and a PostgreSQL case run with that flag but without a server fails.
#   with-postgres.sh TEST_PROGRAM PG_CASE_FILTER
set -uo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
program="$1"
filter="$2"
tmp="$(mktemp -d)"
besetzt="$(mktemp -d /tmp/gleisbuch-pg.XXXXXX)"
trap '"$root/scripts/start-postgres" --stop "$besetzt"; rm -rf "$tmp"' EXIT
fails=0
fail() {
    echo "FAIL: $*" >&2
    fails=1
}

# A server of our own holds the port that the run is then told to use.
for versuch in 1 2 3; do
    port=$((56000 + RANDOM % 1000))
    "$root/scripts/start-postgres" "$besetzt" "$port" >/dev/null && break
    "$root/scripts/start-postgres" --stop "$besetzt"
    besetzt="$(mktemp -d /tmp/gleisbuch-pg.XXXXXX)"
    [ "$versuch" != 3 ] || fail "the first server did not start"
done
GB_PG_PORT="$port" "$root/scripts/with-postgres" touch "$tmp/lief" 2>"$tmp/err"
rc=$?
[ "$rc" = 1 ] || fail "a server that could not start gave exit $rc"
[ ! -e "$tmp/lief" ] || fail "the command ran without a server"
grep -q "did not start" "$tmp/err" || fail "no message about the server: $(cat "$tmp/err")"

# A started server reaches the command; the command's own exit code comes back.
"$root/scripts/with-postgres" sh -c \
    'echo "$GB_TEST_PGHOST $GB_TEST_PG_REQUIRED" >"$1"; exit 3' sh "$tmp/env"
rc=$?
[ "$rc" = 3 ] || fail "the command's exit code 3 came back as $rc"
[ "$(cat "$tmp/env" 2>/dev/null)" = "127.0.0.1 1" ] || fail "the command saw: $(cat "$tmp/env")"

# Under the flag a PostgreSQL case that finds no server fails instead of skipping.
env -u GB_TEST_PGHOST GB_TEST_PG_REQUIRED=1 QT_QPA_PLATFORM=offscreen \
    "$program" --gtest_filter="$filter" >"$tmp/case" 2>&1
rc=$?
[ "$rc" != 0 ] || fail "a PostgreSQL case without a server passed: $(tail -n 5 "$tmp/case")"
grep -q "Running 1 test" "$tmp/case" || fail "the filter ran no case: $(tail -n 5 "$tmp/case")"
# It fails as a case does, its body not run on the database it has not got.
grep -q "^\[  FAILED  \] 1 test" "$tmp/case" \
    || fail "the case did not end as a failure: $(tail -n 5 "$tmp/case")"
# Without the flag the same case skips, as on a developer's machine without a server.
env -u GB_TEST_PGHOST -u GB_TEST_PG_REQUIRED QT_QPA_PLATFORM=offscreen \
    "$program" --gtest_filter="$filter" >"$tmp/case" 2>&1 \
    || fail "without the flag the case failed"
grep -q "SKIPPED" "$tmp/case" || fail "without the flag the case did not skip"
exit "$fails"
