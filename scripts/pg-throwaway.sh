# Sourced by test.sh: a PostgreSQL cluster in a temporary folder on a private port,
# for the database tests. Exports MIRRANE_PG_TEST.

pg_bin() {
  local dir
  dir=$(ls -d /usr/lib/postgresql/*/bin 2>/dev/null | sort -V | tail -n 1)
  [ -n "$dir" ] || { echo "PostgreSQL server binaries not found" >&2; return 1; }
  echo "$dir"
}

# Runs a command as the cluster's owner: postgres when we are root, else ourselves.
pg_as_owner() {
  if [ "$(id -u)" -eq 0 ]; then
    su postgres -s /bin/bash -c "$(printf '%q ' "$@")"
  else
    "$@"
  fi
}

pg_throwaway_start() {
  local bin port user
  bin=$(pg_bin)
  PG_THROWAWAY_DIR=$(mktemp -d /tmp/mirrane-pg.XXXXXX)
  chmod 755 "$PG_THROWAWAY_DIR"
  if [ "$(id -u)" -eq 0 ]; then
    chown postgres:postgres "$PG_THROWAWAY_DIR"
    user=postgres
  else
    user=$(id -un)
  fi
  port=$(( 20000 + RANDOM % 20000 ))
  pg_as_owner "$bin/initdb" -D "$PG_THROWAWAY_DIR/data" -U "$user" --auth=trust -E UTF8 >/dev/null
  pg_as_owner "$bin/pg_ctl" -D "$PG_THROWAWAY_DIR/data" -l "$PG_THROWAWAY_DIR/log" -w \
    -o "-p $port -k $PG_THROWAWAY_DIR -c listen_addresses=127.0.0.1 -c fsync=off -c max_connections=200" start >/dev/null
  export MIRRANE_PG_TEST="postgresql://$user@127.0.0.1:$port"
  echo "Throwaway PostgreSQL on port $port"
}

pg_throwaway_stop() {
  [ -n "${PG_THROWAWAY_DIR:-}" ] || return 0
  pg_as_owner "$(pg_bin)/pg_ctl" -D "$PG_THROWAWAY_DIR/data" -m immediate stop >/dev/null 2>&1 || true
  rm -rf "$PG_THROWAWAY_DIR"
  PG_THROWAWAY_DIR=
}
