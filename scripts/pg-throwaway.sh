# Sourced by test.sh (and by the database tests that need a server of their own): a
# PostgreSQL cluster in a temporary folder on a private port, with password
# authentication. Exports
#   MIRRANE_PG_TEST   postgresql://owner:password@127.0.0.1:port  (the cluster's superuser)
#   MIRRANE_PG_CLERK  postgresql://mirrane_clerk:password@127.0.0.1:port, a member of the
#                     role mirrane_clerks: no superuser, no CREATE rights; the tests grant
#                     it the data rights README lists for the clerks' role.
#   PG_THROWAWAY_DIR, PG_THROWAWAY_PORT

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

pg_throwaway_secret() {
  head -c 18 /dev/urandom | base64 | tr -d '/+='
}

pg_throwaway_start() {
  local bin user password clerk_password
  bin=$(pg_bin) || return 1
  PG_THROWAWAY_DIR=$(mktemp -d /tmp/mirrane-pg.XXXXXX)
  chmod 755 "$PG_THROWAWAY_DIR"
  if [ "$(id -u)" -eq 0 ]; then
    chown postgres:postgres "$PG_THROWAWAY_DIR"
    user=postgres
  else
    user=$(id -un)
  fi
  PG_THROWAWAY_PORT=$(( 20000 + RANDOM % 20000 ))
  password=$(pg_throwaway_secret)
  clerk_password=$(pg_throwaway_secret)
  printf '%s\n' "$password" > "$PG_THROWAWAY_DIR/pwfile"
  chmod 600 "$PG_THROWAWAY_DIR/pwfile"
  [ "$(id -u)" -eq 0 ] && chown postgres:postgres "$PG_THROWAWAY_DIR/pwfile"
  pg_as_owner "$bin/initdb" -D "$PG_THROWAWAY_DIR/data" -U "$user" --auth=scram-sha-256 \
    --pwfile="$PG_THROWAWAY_DIR/pwfile" -E UTF8 >/dev/null || return 1
  rm -f "$PG_THROWAWAY_DIR/pwfile"
  pg_throwaway_resume || return 1
  # The clerks' role of README, and one clerk in it.
  PGPASSWORD="$password" "$bin/psql" -q -v ON_ERROR_STOP=1 -h 127.0.0.1 -p "$PG_THROWAWAY_PORT" -U "$user" \
    -d postgres >/dev/null <<SQL || return 1
CREATE ROLE mirrane_clerks NOLOGIN NOSUPERUSER NOCREATEDB NOCREATEROLE;
CREATE ROLE mirrane_clerk LOGIN NOSUPERUSER NOCREATEDB NOCREATEROLE PASSWORD '$clerk_password' IN ROLE mirrane_clerks;
SQL
  export PG_THROWAWAY_DIR PG_THROWAWAY_PORT
  export MIRRANE_PG_TEST="postgresql://$user:$password@127.0.0.1:$PG_THROWAWAY_PORT"
  export MIRRANE_PG_CLERK="postgresql://mirrane_clerk:$clerk_password@127.0.0.1:$PG_THROWAWAY_PORT"
  echo "Throwaway PostgreSQL on port $PG_THROWAWAY_PORT"
}

# Stops the server and keeps its data (pg_throwaway_resume starts it again).
pg_throwaway_halt() {
  pg_as_owner "$(pg_bin)/pg_ctl" -D "$PG_THROWAWAY_DIR/data" -m fast -w stop >/dev/null
}

pg_throwaway_resume() {
  pg_as_owner "$(pg_bin)/pg_ctl" -D "$PG_THROWAWAY_DIR/data" -l "$PG_THROWAWAY_DIR/log" -w \
    -o "-p $PG_THROWAWAY_PORT -k $PG_THROWAWAY_DIR -c listen_addresses=127.0.0.1 -c fsync=off -c max_connections=200" \
    start >/dev/null
}

pg_throwaway_stop() {
  [ -n "${PG_THROWAWAY_DIR:-}" ] || return 0
  pg_as_owner "$(pg_bin)/pg_ctl" -D "$PG_THROWAWAY_DIR/data" -m immediate stop >/dev/null 2>&1 || true
  rm -rf "$PG_THROWAWAY_DIR"
  PG_THROWAWAY_DIR=
}
