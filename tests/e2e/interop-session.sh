#!/usr/bin/env bash
# Sync against software the program was not written with: a calendar server from Debian's archive (xandikos, or
# radicale) and, as the user's other device, Debian's todoman editing a vdir that vdirsyncer syncs with the server.
# The program here is driven through the `redizado` command with a configuration folder of its own. Each case is
# named after what the user sees; every case runs, and the script ends with "N passed, M failed".
# Usage: interop-session.sh PROGRAM [xandikos|radicale]. Skipped (exit 77) where a tool is missing.
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
program=$1
kind=${2:-xandikos}
display=:92 shots=$(mktemp -d)
# Debian's own Python, which has python3-vobject, whatever else is first on the path.
python=/usr/bin/python3
for tool in "$kind" vdirsyncer todoman gnome-keyring-daemon dbus-daemon; do
    command -v "$tool" >/dev/null || { echo "e2e: $tool is not installed; skipped"; exit 77; }
done
"$python" -c 'import vobject' 2>/dev/null || { echo "e2e: python3-vobject is not installed; skipped"; exit 77; }
. "$here/session.sh"
. "$here/sync-fixtures.sh"
. "$here/checks.sh"
rm -rf "$shots"
home=$config/here phone=$config/phone srv=$config/server
mkdir -p "$home" "$phone/vdir/tasks" "$phone/status" "$srv"

cleanup() {
    for p in ${server:-} ${keyring:-} ${bus:-}; do kill "$p" 2>/dev/null || true; done
    rm -rf "$config"
}
trap cleanup EXIT
# Why a case failed, said under its FAIL line.
why() { log "  $*"; return 1; }

start_keyring_bus

# The server on a free port. xandikos has no passwords of its own: the account's are sent and not checked.
write_radicale_config "$srv"
start_server() {
    if [ "$kind" = xandikos ]; then
        xandikos -d "$srv/storage" --defaults -l 127.0.0.1 -p "$port" >>"$srv/log" 2>&1 &
    else
        radicale --config "$srv/config" >>"$srv/log" 2>&1 &
    fi
    server=$!
    until_true answering || fail "$kind did not start: $(tail -5 "$srv/log")"
}
stop_server() { kill "$server" 2>/dev/null; wait "$server" 2>/dev/null; server=; }
start_server
address=http://127.0.0.1:$port/
# What the server holds, as files with their sizes and times; radicale's cache of what it read and its lock file
# (touched by every request) are left out.
server_files() { find "$srv/storage" -name .Radicale.cache -prune -o -type f ! -name .Radicale.lock -printf '%P %s %T@\n' | sort; }

# The program here.
me() { XDG_CONFIG_HOME=$home "$program" "$@"; }
turn_on() { echo secret | me sync --account "$address" alice; }
# Each item as "[x] title" or "[ ] title", sorted.
items_here() { me list --all | sort; }
has_here() { items_here | grep -xF -- "$1" >/dev/null; }

# The other device: todoman's tasks in a vdir, synced with vdirsyncer.
export VDIRSYNCER_CONFIG=$phone/vdirsyncer.conf
phone_setup() { # CALENDAR_URL
    cat >"$VDIRSYNCER_CONFIG" <<EOF
[general]
status_path = "$phone/status"
[pair tasks]
a = "tasks_phone"
b = "tasks_server"
collections = null
conflict_resolution = "a wins"
[storage tasks_phone]
type = "filesystem"
path = "$phone/vdir/tasks"
fileext = ".ics"
[storage tasks_server]
type = "caldav"
url = "$1"
username = "alice"
password = "secret"
EOF
    cat >"$phone/todoman.py" <<EOF
path = "$phone/vdir/*"
date_format = "%Y-%m-%d"
time_format = "%H:%M"
default_list = "tasks"
default_due = 0
EOF
    XDG_CACHE_HOME=$phone/cache vdirsyncer discover </dev/null >>"$phone/log" 2>&1
}
phone_sync() { XDG_CACHE_HOME=$phone/cache vdirsyncer sync >>"$phone/log" 2>&1 || why "vdirsyncer: $(tail -3 "$phone/log")"; }
todo() { XDG_CACHE_HOME=$phone/cache todoman -c "$phone/todoman.py" "$@"; }
phone_id() { # TITLE: todoman's number for the task
    todo --porcelain list --status ANY |
        "$python" -c 'import json, sys; print(next(t["id"] for t in json.load(sys.stdin) if t["summary"] == sys.argv[1]))' \
            "$1"
}
phone_done() { todo done "$(phone_id "$1")" >>"$phone/log"; }
phone_delete() { todo delete --yes "$(phone_id "$1")" >>"$phone/log"; }
phone_rename() { "$python" "$here/vdir-tasks.py" rename "$phone/vdir/tasks" "$1" "$2"; }
# Each task as a JSON line [summary, completed], read by python3-vobject.
phone_tasks() { "$python" "$here/vdir-tasks.py" list "$phone/vdir/tasks"; }
has_there() { # TITLE true|false
    phone_tasks | grep -xF -- "$("$python" -c 'import json, sys; print(json.dumps([sys.argv[1], sys.argv[2] == "true"]))' "$1" "$2")" >/dev/null
}
# Both sides sync: here, then the other device.
both_sync() { me sync >/dev/null 2>&1; phone_sync; }

# Set up: items here, sync on, the other device joins the calendar the program chose.
for title in "Milk" "Bread" "Eggs"; do me add "$title" >/dev/null; done
turn_on >"$config/out" 2>&1 || fail "sync --account: $(cat "$config/out")"
calendar=$("$python" -c 'import plistlib, sys; print(plistlib.load(open(sys.argv[1], "rb"))["Calendar"])' \
    "$home/redizado/sync.plist") || fail "no calendar in sync.plist"
case $calendar in /*) calendar=http://127.0.0.1:$port$calendar ;; esac
phone_setup "$calendar" || fail "vdirsyncer discover: $(tail -5 "$phone/log")"
phone_sync || fail "the other device's first sync"
has_there Milk false || fail "the other device did not get the items: $(phone_tasks)"
log "$kind at $calendar; todoman and vdirsyncer as the other device"

# c. Made here, deleted on the other device (issue 30, fault 2), first, while nothing else is changing: a server whose
# sync token follows the calendar's content is then back at the token from before our upload.
me add "Made here, deleted there" >/dev/null
me sync >/dev/null 2>&1
phone_sync && phone_delete "Made here, deleted there" && phone_sync
me sync >"$config/sync-c" 2>&1
deleted_there_goes_here() {
    ! has_here "[ ] Made here, deleted there" || { why "still here; the sync said: $(cat "$config/sync-c")"; return 1; }
}
check "an item made here and deleted on the other device is removed here" deleted_there_goes_here

# a. Completed and renamed on the other device (issue 30, fault 1).
phone_done Milk && phone_rename Bread "Rye bread" && phone_sync
me sync >"$config/sync-a" 2>&1
arrives_completed() {
    has_here "[x] Milk" || { why "here after one sync: $(items_here | tr '\n' '|')"; return 1; }
    both_sync && both_sync
    has_here "[x] Milk" || { why "here after two more syncs: $(items_here | tr '\n' '|')"; return 1; }
    has_there Milk true || { why "the other device after two more syncs: $(phone_tasks | tr '\n' ' ')"; return 1; }
}
check "a task completed on the other device arrives completed and stays completed" arrives_completed
arrives_renamed() {
    has_here "[ ] Rye bread" || { why "here: $(items_here | tr '\n' '|') (first sync said: $(cat "$config/sync-a"))"; return 1; }
    has_there "Rye bread" false || { why "the other device: $(phone_tasks | tr '\n' ' ')"; return 1; }
}
check "a task renamed on the other device arrives renamed and stays so" arrives_renamed

# b. The preferences file after a merge (issue 30, fault 1): each key once, the other device's values in it.
store_holds_each_key_once() {
    "$python" - "$home/redizado/defaults.plist" <<'EOF' || return 1
import plistlib, sys, xml.etree.ElementTree as tree
path = sys.argv[1]
bad = []
for d in tree.parse(path).iter("dict"):
    keys = [k.text for k in d.findall("key")]
    bad += sorted({k for k in keys if keys.count(k) > 1})
if bad:
    print("e2e:   keys repeated in one dictionary:", ", ".join(bad)); sys.exit(1)
items = {i.get("JotlingTitle"): i for i in plistlib.load(open(path, "rb"))["allRedizado"]}
if items.get("Milk", {}).get("JotlingChecked") is not True or "Rye bread" not in items:
    print("e2e:   the stored items are not the other device's:", [(t, i.get("JotlingChecked")) for t, i in items.items()])
    sys.exit(1)
EOF
}
check "the preferences file holds each item's keys once, with the other device's values" store_holds_each_key_once

# d. Spaces at the ends of a title from the other device (issue 30, fault 3).
todo new "  Spaces at both ends  " >>"$phone/log" && phone_sync
me sync >/dev/null 2>&1
me sync >"$config/sync-d" 2>&1
title_kept_with_spaces() {
    has_here "[ ]   Spaces at both ends  " || { why "here: $(items_here | grep -i spaces)"; return 1; }
    grep -qx "Nothing to do" "$config/sync-d" || { why "the second sync said: $(cat "$config/sync-d")"; return 1; }
}
check "a title with spaces at its ends arrives as it is and is not sent back" title_kept_with_spaces

# e. Odd text written here, read back by the other device's own reader (issue 30, fault 4).
odd_titles=('here\slash \n literal' 'commas, semicolons; and a colon: end' 'back\\slashes\, and \; escapes')
newline=$'first line\nsecond line'
for title in "${odd_titles[@]}"; do me add "$title" >/dev/null; done
if me add "$newline" >/dev/null 2>&1; then odd_titles+=("$newline"); else log "a title with a line break is refused here"; fi
me sync >/dev/null 2>&1
phone_sync
odd_titles_read_back() {
    local title missing=0
    for title in "${odd_titles[@]}"; do
        has_there "$title" false || { why "not on the other device: $title"; missing=1; }
    done
    [ "$missing" = 0 ] || { why "the other device has: $(phone_tasks | tr '\n' ' ')"; return 1; }
}
# What the server stores, to tell its own rewriting (xandikos re-serialises through python3-icalendar 4, which reads
# an escaped backslash before n, ; or , wrongly) from ours.
odd_titles_read_back_or_show_server() {
    odd_titles_read_back && return 0
    why "the server stores: $(grep -rh '^SUMMARY' "$srv/storage" --include='*.ics' | grep -F '\' | tr -d '\r' | tr '\n' ' ')"
    return 1
}
odd_case="titles with backslashes, commas, semicolons and line breaks read back exactly on the other device"
if [ "$kind" = xandikos ] && ! odd_titles_read_back >/dev/null; then
    # Debian 12's xandikos re-saves every task through python3-icalendar 4, which unescapes "\\n", "\\;" and "\\,"
    # wrongly: no text we send survives that, and radicale's run checks the same case end to end.
    log "skipped: $odd_case (xandikos rewrites escaped text as it stores it)"
    odd_titles_read_back_or_show_server || true
else
    check "$odd_case" odd_titles_read_back_or_show_server
fi

# f, g. Sync off, a task completed on the other device meanwhile, sync on again (issue 30, faults 5 and 6).
me sync --off >/dev/null || fail "sync --off"
phone_done Eggs && phone_sync
turn_on >"$config/sync-f" 2>&1
phone_sync
no_doubles() {
    local doubled
    doubled=$(me list --all | sed 's/^\[.\] //' | sort | uniq -d)
    [ -z "$doubled" ] || { why "doubled here: $doubled (turning on said: $(cat "$config/sync-f" | tr '\n' ' '))"; return 1; }
    doubled=$(phone_tasks | "$python" -c 'import json, sys, collections; c = collections.Counter(json.loads(l)[0] for l in sys.stdin); print(*[t for t, n in c.items() if n > 1])')
    [ -z "$doubled" ] || { why "doubled on the server: $doubled"; return 1; }
}
check "sync turned off and on again doubles no item, here or on the server" no_doubles
before=$(server_files)
me sync >"$config/sync-f2" 2>&1
quiet_sync_writes_nothing() {
    grep -qx "Nothing to do" "$config/sync-f2" || { why "the sync said: $(cat "$config/sync-f2" | tr '\n' ' ')"; return 1; }
    [ "$before" = "$(server_files)" ] ||
        { why "written on the server: $(diff <(echo "$before") <(server_files) | grep '^[<>]' | cut -d' ' -f2 | sort -u | tr '\n' ' ')"; return 1; }
}
check "after sync is turned on again, a sync with nothing changed does nothing and writes nothing" \
    quiet_sync_writes_nothing
completed_while_off_stays() {
    has_here "[x] Eggs" || { why "here: $(items_here | grep Eggs)"; return 1; }
    has_there Eggs true || { why "the other device: $(phone_tasks | grep Eggs)"; return 1; }
}
check "a task completed on the other device while sync was off stays completed once it is on" \
    completed_while_off_stays

# h. The server dies (issue 30, fault 7): the status says the sync failed and when the last good one was.
me sync >/dev/null 2>&1
stop_server
me sync >/dev/null 2>&1
status=0
me sync --status >"$config/status" 2>&1 || status=$?
status_says_failure() {
    local said
    said=$(tr '\n' ' ' <"$config/status")
    [ "$status" != 0 ] || { why "sync --status ended 0: $said"; return 1; }
    grep -qiE 'fail|cannot|could not|unreach' "$config/status" || { why "no failure in: $said"; return 1; }
    grep -qiE 'last.*[0-9]?[0-9]:[0-9][0-9]' "$config/status" || { why "no time of the last good sync in: $said"; return 1; }
}
check "sync --status after the server went away says the sync failed and when it last worked" status_says_failure
start_server

# The password is never taken from the address (issue 30, fault 12).
password_in_address_refused() {
    if echo secret | me sync --account "http://alice:secret@127.0.0.1:$port/" alice >"$config/out" 2>&1; then
        why "taken: $(cat "$config/out")"
        return 1
    fi
    ! grep -rqs secret "$home/redizado" || { why "written to $(grep -rls secret "$home/redizado")"; return 1; }
}
check "an address with a password in it is refused and written nowhere" password_in_address_refused

log "$kind: $passed passed, $failed failed"
[ "$failed" = 0 ]
