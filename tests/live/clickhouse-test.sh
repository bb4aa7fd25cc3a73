#!/usr/bin/env bash
# The two stores give the same numbers: a private ClickHouse (its own data folder, ports
# 20123-20125 on 127.0.0.1), one tallstack-live on SQLite and one on ClickHouse, the same
# simulated session played into both, and every read endpoint compared. Then ClickHouse is
# stopped in the middle of a load: the server answers 503, the clients keep their batches, and
# once it is back every event is stored once.
# Usage: tests/live/clickhouse-test.sh BUILD_DIR      (exit 77: no clickhouse-server here)
set -euo pipefail
bin=$(cd "$1" && pwd)
source=$(cd "$(dirname "$0")/../.." && pwd)
command -v clickhouse-server >/dev/null || { echo "clickhouse-test: skipped, no clickhouse-server (scripts/install-deps)"; exit 77; }
dir=$(mktemp -d /tmp/tallstack-live-clickhouse-XXXXXX)
. "$source/tests/live/rig.sh"
trap 'stop_all; rm -rf "$dir"' EXIT

http=20123
start_clickhouse() {
  mkdir -p "$dir/ch/log"
  sed "s#@DIR@#$dir/ch#g; s#@PORT_HTTP@#$http#; s#@PORT_TCP@#20124#; s#@PORT_INTERSERVER@#20125#" \
    "$source/tests/live/clickhouse/config.xml" >"$dir/ch/config.xml"
  cp "$source/tests/live/clickhouse/users.xml" "$dir/ch/users.xml"
  local began=$SECONDS
  clickhouse-server --config-file="$dir/ch/config.xml" >"$dir/ch/log/stdout" 2>&1 &
  clickhouse=$!
  started+=("$clickhouse")
  for _ in $(seq 1 200); do
    [[ "$(curl -s "http://127.0.0.1:$http/ping")" == "Ok." ]] && { echo "clickhouse up in about $((SECONDS - began)) s"; return; }
    kill -0 "$clickhouse" 2>/dev/null || break
    sleep 0.05
  done
  cat "$dir/ch/log/stdout" "$dir/ch/log/error.log" 2>/dev/null >&2 || true
  echo "clickhouse-test: clickhouse-server did not start" >&2
  exit 1
}
start_clickhouse

start_live sqlite --data "$dir/sqlite" --port 0
start_live clickhouse --store clickhouse "http://127.0.0.1:$http/tallstack_compare" --port 0
clock=$(( ($(date +%s) / 86400 - 9) * 86400 ))
for store in sqlite clickhouse; do
  port_var=${store}_port
  "$bin/tallstack-live-load" --port "${!port_var}" --installs 200 --clients 4 --seed 11 --days 10 --clock-start "$clock" \
    --settings "$dir/settings.json" --time-limit 60 | sed "s/^/$store: /"
done
for endpoint in summary days funnel ads experiments; do
  read_live "$sqlite_port" "/v1/$endpoint" >"$dir/sqlite.$endpoint"
  read_live "$clickhouse_port" "/v1/$endpoint" >"$dir/clickhouse.$endpoint"
  if ! cmp -s "$dir/sqlite.$endpoint" "$dir/clickhouse.$endpoint"; then
    echo "clickhouse-test: /v1/$endpoint differs" >&2
    diff <(tr ',' '\n' <"$dir/sqlite.$endpoint") <(tr ',' '\n' <"$dir/clickhouse.$endpoint") | head -20 >&2
    exit 1
  fi
  echo "/v1/$endpoint: the same on both stores ($(wc -c <"$dir/sqlite.$endpoint") bytes)"
done

# ClickHouse stopped in the middle of a load, then started again on the same data.
start_live outage --store clickhouse "http://127.0.0.1:$http/tallstack_outage" --port 0
"$bin/tallstack-live-load" --port "$outage_port" --installs 300 --clients 4 --seed 12 --settings "$dir/settings.json" \
  --time-limit 90 >"$dir/load.out" 2>&1 &
load=$!
started+=("$load")
sleep 0.5
t0=$SECONDS; kill "$clickhouse"
wait "$clickhouse" 2>/dev/null || true; echo "stop took $((SECONDS - t0)) s"
answer=$(curl -s -o /dev/null -w '%{http_code}' -X POST "http://127.0.0.1:$outage_port/v1/events" \
  -d '{"install":"00000000000000000000000000000001","session":"s","batch":"probe","sentAt":0,"events":[{"kind":"custom","name":"probe","level":null,"data":null,"time":0,"at":0}]}')
echo "with ClickHouse stopped, POST /v1/events answers $answer"
[[ "$answer" == 503 ]] || { echo "clickhouse-test: expected 503 while ClickHouse is down" >&2; exit 1; }
sleep 1
start_clickhouse
status=0
wait "$load" || status=$?
cat "$dir/load.out"
grep -q '503 [1-9]' "$dir/load.out" || { echo "clickhouse-test: the outage came after the load" >&2; exit 1; }
[[ $status == 0 ]] || { echo "clickhouse-test: not every event was stored once after the outage" >&2; exit 1; }
