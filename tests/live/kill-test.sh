#!/usr/bin/env bash
# kill -9 of the server in the middle of a load: the clients keep their batches and resend them
# to the server started again on the same data and port; nothing is lost, nothing stored twice.
# Usage: tests/live/kill-test.sh BUILD_DIR
set -euo pipefail
bin=$(cd "$1" && pwd)
source=$(cd "$(dirname "$0")/../.." && pwd)
dir=$(mktemp -d /tmp/tallstack-live-kill-XXXXXX)
. "$source/tests/live/rig.sh"
trap 'stop_all; rm -rf "$dir"' EXIT

start_live first --data "$dir/data" --port 0
"$bin/tallstack-live-load" --port "$first_port" --installs 1500 --clients 8 --seed 7 --settings "$dir/settings.json" \
  --time-limit 90 >"$dir/load.out" 2>&1 &
load=$!
started+=("$load")
# Some batches in, most still to come.
for _ in $(seq 1 200); do
  n=$(read_live "$first_port" /v1/summary | sed 's/.*"batches":\([0-9]*\).*/\1/' || echo 0)
  [[ "${n:-0}" -ge 200 ]] && break
  sleep 0.01
done
kill -9 "$first_pid"
wait "$first_pid" 2>/dev/null || true
sleep 0.3
start_live second --data "$dir/data" --port "$first_port"
status=0
wait "$load" || status=$?
cat "$dir/load.out"
[[ $status == 0 ]] || { echo "kill-test: the load did not end with every event stored once" >&2; exit 1; }
grep -q 'retries [1-9]' "$dir/load.out" || { echo "kill-test: the kill came after the load" >&2; exit 1; }
echo "kill-test: the server was killed after $n batches; every event is stored once"
