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

# A port for the next start, at random: from 20000 up to the kernel's range for
# outgoing connections (ip_local_port_range), whose ports it hands out at any moment,
# else above that range. The start tries another port when this one is taken.
pg_throwaway_pick_port() {
  local low=32768 high=60999 first=20000 last=65535
  read -r low high </proc/sys/net/ipv4/ip_local_port_range 2>/dev/null || true
  if [ "$low" -gt 21000 ]; then
    last=$((low - 1))
  elif [ "$high" -lt 64535 ]; then
    first=$((high + 1))
  fi
  PG_THROWAWAY_PORT=$((first + (RANDOM * 32768 + RANDOM) % (last - first + 1)))
}

# Starts the server on a free port: a port that another program holds fails the start
# ("Address already in use"), and the next try takes another port.
pg_throwaway_serve() {
  local try
  for try in 1 2 3 4 5 6 7 8 9 10; do
    pg_throwaway_pick_port
    rm -f "$PG_THROWAWAY_DIR/log"
    pg_throwaway_resume 2>/dev/null && return 0
    grep -q 'Address already in use' "$PG_THROWAWAY_DIR/log" 2>/dev/null || break
  done
  echo "The throwaway PostgreSQL server did not start; its log:" >&2
  cat "$PG_THROWAWAY_DIR/log" >&2 2>/dev/null
  return 1
}

pg_throwaway_start() {
  local bin user password clerk_password
  bin=$(pg_bin) || return 1
  PG_THROWAWAY_DIR=$(mktemp -d /tmp/mirrane-pg.XXXXXX) || return 1
  chmod 755 "$PG_THROWAWAY_DIR"
  if [ "$(id -u)" -eq 0 ]; then
    chown postgres:postgres "$PG_THROWAWAY_DIR"
    user=postgres
  else
    user=$(id -un)
  fi
  password=$(pg_throwaway_secret)
  clerk_password=$(pg_throwaway_secret)
  printf '%s\n' "$password" > "$PG_THROWAWAY_DIR/pwfile"
  chmod 600 "$PG_THROWAWAY_DIR/pwfile"
  [ "$(id -u)" -eq 0 ] && chown postgres:postgres "$PG_THROWAWAY_DIR/pwfile"
  # Whatever fails from here on leaves no server and no folder behind.
  pg_as_owner "$bin/initdb" -D "$PG_THROWAWAY_DIR/data" -U "$user" --auth=scram-sha-256 \
    --pwfile="$PG_THROWAWAY_DIR/pwfile" -E UTF8 >/dev/null || { pg_throwaway_stop; return 1; }
  rm -f "$PG_THROWAWAY_DIR/pwfile"
  pg_throwaway_serve || { pg_throwaway_stop; return 1; }
  # The clerks' role of README, and one clerk in it.
  PGPASSWORD="$password" "$bin/psql" -q -v ON_ERROR_STOP=1 -h 127.0.0.1 -p "$PG_THROWAWAY_PORT" -U "$user" \
    -d postgres >/dev/null <<SQL || { pg_throwaway_stop; return 1; }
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
