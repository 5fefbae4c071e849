#!/usr/bin/env bash
# scripts/erpdb runs as root and writes the cluster's secrets and logs into its
# folder: a folder, file or argument that someone else could have prepared is
# refused before anything is written. Each case prepares a scratch folder and
# checks that start refuses it and that nothing under the scratch area changed
# (a planted link's target included). The refusals come before initdb, so no
# cluster is ever made here.
set -euo pipefail
erpdb=$1
if [ "$(id -u)" != 0 ]; then echo "skipped: scripts/erpdb runs as root"; exit 77; fi

scratch=$(mktemp -d)
chmod 755 "$scratch"
cleanup() {
  # Only if a check failed to refuse and a cluster was started after all.
  local pid
  for pid in "$scratch"/*/data/postmaster.pid; do
    [ -f "$pid" ] && runuser -u postgres -- /usr/lib/postgresql/15/bin/pg_ctl -D "${pid%/postmaster.pid}" -m immediate stop >/dev/null 2>&1
  done
  rm -rf "$scratch"
}
trap cleanup EXIT
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

# A file only root may read: where a planted link points.
victim=$scratch/victim
printf 'root only\n' >"$victim"
chmod 600 "$victim"

# A folder as the script would make it: root's, 755.
folder() {
  local d
  d=$(mktemp -d "$scratch/cluster.XXXXXX")
  chmod 755 "$d"
  echo "$d"
}
# Everything under the scratch area, the victim included: names, link targets,
# owners, modes, sizes, change and modification times.
snapshot() { find "$scratch" -printf '%p|%l|%U|%G|%m|%s|%T@|%C@\n' | sort; }

# Each setup prints the --dir to give.
link_as_folder() { local l; l=$(mktemp -u "$scratch/link.XXXXXX"); ln -s "$(folder)" "$l"; echo "$l"; }
link_as_folder_slash() { echo "$(link_as_folder)/"; }
other_owner() { local d; d=$(folder); chown nobody "$d"; echo "$d"; }
writable_by() { local d; d=$(folder); chmod "$1" "$d"; echo "$d"; }
planted_link() { local d; d=$(folder); ln -s "$victim" "$d/$1"; echo "$d"; }
planted_file() { # name owner mode
  local d
  d=$(folder)
  printf 'x\n' >"$d/$1"
  chown "$2" "$d/$1"
  chmod "$3" "$d/$1"
  echo "$d"
}
link_as_data() { local d; d=$(folder); ln -s "$(folder)" "$d/data"; echo "$d"; }
missing=$scratch/missing
missing() { echo "$missing"; }

# description | setup (and its arguments) | message expected | extra arguments
cases=(
  "a link as the folder|link_as_folder|it is a symbolic link|"
  "a link as the folder, with a trailing slash|link_as_folder_slash|it is a symbolic link|"
  "a folder of another owner|other_owner|not owned by root|"
  "a folder others may write|writable_by 777|other users may write in it|"
  "a folder the group may write|writable_by 775|other users may write in it|"
  "a sticky shared folder|writable_by 1777|other users may write in it|"
  "a link where the role password goes|planted_link telemarketing.conf|telemarketing.conf is a symbolic link|"
  "a link where the agent's connection text goes|planted_link mcosta.params|mcosta.params is a symbolic link|"
  "a link as the server's log|planted_link server.log|server.log is a symbolic link|"
  "a link as the port file|planted_link port|port is a symbolic link|"
  "a world-writable file where the host's connection text goes|planted_file telemarketing.params root 666|other users may access telemarketing.params|"
  "a world-readable file where the role password goes|planted_file telemarketing.conf root 644|other users may access telemarketing.conf|"
  "someone else's file where a connection text goes|planted_file rlima.params nobody 600|rlima.params belongs to another user|"
  "someone else's file as the server's log|planted_file server.log nobody 600|server.log belongs to another user|"
  "a link as the cluster folder|link_as_data|data is a symbolic link|"
  "a scale that is not a number|missing|--scale takes a whole number|--scale abc"
  "a scale carrying SQL|missing|--scale takes a whole number|--scale 1);DROP"
  "a scale of zero|missing|--scale takes a whole number|--scale 0"
  "a negative scale|missing|--scale takes a whole number|--scale -1"
  "a port that is not a number|missing|--port takes a port number|--port 5432x"
  "a port out of range|missing|--port takes a port number|--port 70000"
  "a scale without a value|missing|--scale needs a value|--scale"
)

for case_line in "${cases[@]}"; do
  IFS='|' read -r description setup message extra <<<"$case_line"
  read -r -a setup_words <<<"$setup"
  dir=$("${setup_words[@]}")
  read -r -a extra_words <<<"$extra"
  before=$(snapshot)
  if output=$(ERPDB_DIR= "$erpdb" start --dir "$dir" "${extra_words[@]}" 2>&1); then
    fail "$description: accepted"
    continue
  fi
  case "$output" in
    *"$message"*) ;;
    *) fail "$description: expected '$message', got: $output" ;;
  esac
  [ "$(snapshot)" = "$before" ] || fail "$description: something was written"
  [ ! -e "$missing" ] || fail "$description: the folder was created"
done

# Folders the script accepts: a new folder made by mktemp (as scripts/test makes
# its own), also before it is opened to postgres, and a missing one, which only
# start creates. status reads and writes nothing.
accepted=("$(folder)" "$(mktemp -d "$scratch/private.XXXXXX")" "$scratch/not-yet")
for dir in "${accepted[@]}"; do
  before=$(snapshot)
  output=$("$erpdb" status --dir "$dir" 2>&1) || true
  case "$output" in
    "state=stopped"*) ;;
    *) fail "$dir: refused: $output" ;;
  esac
  [ "$(snapshot)" = "$before" ] || fail "$dir: status wrote something"
done

[ "$failures" = 0 ] || exit 1
echo "erpdb folder checks: passed"
