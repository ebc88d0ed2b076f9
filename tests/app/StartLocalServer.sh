# Sourced by the app tests: starts the local server stand-in on a free port
# with a fresh database under $WORK, stops it when the test ends, and leaves
# its base URL in $URL.
rm -rf "$WORK" && mkdir -p "$WORK"
"$LOCALSERVER" --port 0 --db "$WORK/server.db" >"$WORK/server.log" 2>&1 &
SERVER=$!
trap 'kill $SERVER 2>/dev/null || true' EXIT
for _ in $(seq 100); do
  URL=$(grep -o 'http://127.0.0.1:[0-9]*' "$WORK/server.log" | head -1 || true)
  [ -n "$URL" ] && break
  sleep 0.05
done
[ -n "$URL" ] || { echo "the local server did not start"; cat "$WORK/server.log"; exit 1; }
