# Shared by the live service's script tests: start a tallstack-live and read its port from its
# first line; everything started is stopped by its own id when the test ends.
# Needs: $bin (the build folder), $source (the repository), $dir (the test's folder).
started=()
stop_all() {
  for p in "${started[@]}"; do kill -9 "$p" 2>/dev/null || true; done
  for p in "${started[@]}"; do wait "$p" 2>/dev/null || true; done
}

# start_live NAME [ARG...]: sets NAME_pid and NAME_port.
start_live() {
  local name=$1
  shift
  "$bin/tallstack-live" --config "$source/live/config.json" --settings "$dir/settings.json" "$@" \
    >"$dir/$name.out" 2>>"$dir/$name.err" &
  local pid=$!
  started+=("$pid")
  local port=""
  for _ in $(seq 1 100); do
    port=$(sed -n '1s|^tallstack-live listening on http://127.0.0.1:\([0-9]*\)/.*|\1|p' "$dir/$name.out")
    [[ -n "$port" ]] && break
    kill -0 "$pid" 2>/dev/null || { cat "$dir/$name.err" >&2; echo "$name: tallstack-live did not start" >&2; exit 1; }
    sleep 0.05
  done
  [[ -n "$port" ]] || { echo "$name: no port on the first line" >&2; exit 1; }
  printf -v "${name}_pid" %s "$pid"
  printf -v "${name}_port" %s "$port"
}

# A read of the server on PORT with the test's token.
read_live() { curl -sf -H "Authorization: Bearer $token" "http://127.0.0.1:$1$2"; }

token=live-test-read-token-$RANDOM$RANDOM
printf '{"live": {"readToken": "%s", "batchesPerMinute": 1000000}}\n' "$token" >"$dir/settings.json"
