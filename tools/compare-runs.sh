#!/usr/bin/env bash
# Plays the same seeds, modes and scripts headless on the game built from REV and on the working tree,
# and compares what each run leaves: the store (`sqlite3 .dump`) and the game log. Prints the first
# difference of every case that differs; exits 0 when all are identical, 1 when any differs, 2 on a
# failed build or bad arguments.
#
#   tools/compare-runs.sh REV [--seeds "1 2 3"] [--modes "0 1 2 3 4 5"] [--seconds S] [--drawn] [--keep]
#
# --drawn adds a screenshot at the end of every run, so every frame is drawable (the payout's balls
# are then simulated in full). --keep leaves the temporary folder (builds and runs) behind.
# BUILD names the working tree's build folder (default build), JOBS the parallel runs (default nproc).
# OLD_BIN names a game already built from REV, which is then not built again.
set -euo pipefail

usage() { sed -n '2,12p' "$0" | sed 's/^# \{0,1\}//' >&2; exit 2; }
[ $# -ge 1 ] || usage
rev="$1"; shift
seeds="1 2 3"
modes="0 1 2 3 4 5"
seconds=200
drawn=0
keep=0
while [ $# -gt 0 ]; do
  case "$1" in
    --seeds) seeds="$2"; shift 2 ;;
    --modes) modes="$2"; shift 2 ;;
    --seconds) seconds="$2"; shift 2 ;;
    --drawn) drawn=1; shift ;;
    --keep) keep=1; shift ;;
    *) usage ;;
  esac
done
command -v sqlite3 >/dev/null || { echo "compare-runs: sqlite3 is not installed" >&2; exit 2; }

top=$(git rev-parse --show-toplevel)
commit=$(git -C "$top" rev-parse --verify "$rev^{commit}") || { echo "compare-runs: no commit $rev" >&2; exit 2; }
build="$top/${BUILD:-build}"
jobs="${JOBS:-$(nproc)}"
tmp=$(mktemp -d "${TMPDIR:-/tmp}/compare-runs.XXXXXX")
cleanup() {
  git -C "$top" worktree remove --force "$tmp/src" >/dev/null 2>&1 || true
  if [ "$keep" = 1 ]; then echo "compare-runs: left $tmp"; else rm -rf "$tmp"; fi
}
trap cleanup EXIT

echo "compare-runs: building the working tree in $build"
cmake -S "$top" -B "$build" -G Ninja >/dev/null
cmake --build "$build" --target plimvora >"$tmp/build-new.log" 2>&1 || { tail -20 "$tmp/build-new.log"; exit 2; }

old_bin="$tmp/build/plimvora"
if [ -n "${OLD_BIN:-}" ]; then
  old_bin="$(readlink -f "$OLD_BIN")"
  [ -x "$old_bin" ] || { echo "compare-runs: no game at $OLD_BIN" >&2; exit 2; }
  echo "compare-runs: using $old_bin for ${rev} (${commit:0:10})"
else
echo "compare-runs: building ${rev} (${commit:0:10}) in $tmp/build"
git -C "$top" worktree add --detach "$tmp/src" "$commit" >/dev/null 2>&1
# The generated assets are reused when REV generates them from the same sources.
asset_args=()
if git -C "$top" diff --quiet "$commit" -- tools/pictures tools/sounds tools/CMakeLists.txt assets &&
   [ -d "$build/assets" ]; then
  asset_args=(-DPLIMVORA_ASSET_DIR="$(readlink -f "$build/assets")")
fi
cmake -S "$tmp/src" -B "$tmp/build" -G Ninja "${asset_args[@]}" >/dev/null
cmake --build "$tmp/build" --target plimvora >"$tmp/build-old.log" 2>&1 || { tail -20 "$tmp/build-old.log"; exit 2; }
fi

# The scripts, in window coordinates of the default 640 x 1136 window. The handle is at (320, 252);
# a tap on the reels every second answers any touch wait and is no button.
mkdir -p "$tmp/scripts"
auto='t=1 tap 320 252
every=1 tap 320 700'
printf '%s\n' "$auto" >"$tmp/scripts/auto"
# Background in the middle of play, back, the handle touched again; the second half of the case runs a
# new process on the same data, which resumes the saved game.
printf '%s\nt=60 background\nt=62 foreground\nt=63 tap 320 252\nt=90 background\n' "$auto" >"$tmp/scripts/resume1"
printf '%s\n' "$auto" >"$tmp/scripts/resume2"
# The collection button (top right; opened in the store beforehand), its opening, back to play and
# the handle again.
printf '%s\nt=20 tap 600 976\nt=32 back\nt=35 tap 320 252\n' "$auto" >"$tmp/scripts/collection"
# The title's windows opened and closed in turn, then a start of the first mode.
cat >"$tmp/scripts/title" <<'EOF'
t=7 tap 580 251
t=8.5 tap 495 261
t=10 tap 495 261
t=11.5 tap 145 261
t=13 tap 320 231
t=15 tap 163 251
t=17 tap 320 568
t=19 back
t=21 tap 475 251
t=23 tap 320 568
t=25 back
t=27 tap 60 251
t=29 back
t=31 tap 268 251
t=33 back
t=35 tap 480 418
t=37 tap 320 684
t=39 back
t=41 back
t=43 tap 480 418
t=45 tap 320 837
t=50 tap 320 252
every=1 tap 320 700
EOF

# One case a line: name, mode (-1: the title), seed, script.
cases="$tmp/cases"
: >"$cases"
for s in $seeds; do
  for m in $modes; do
    echo "auto-m$m-s$s $m $s auto" >>"$cases"
    echo "resume-m$m-s$s $m $s resume" >>"$cases"
  done
  echo "collection-m0-s$s 0 $s collection" >>"$cases"
  echo "title-s$s -1 $s title" >>"$cases"
done

# Plays one case with one binary into DIR and leaves DIR/store.dump and DIR/game.log.
play_case() {
  local bin="$1" dir="$2" mode="$3" seed="$4" script="$5"
  rm -rf "$dir"
  mkdir -p "$dir/data"
  if [ "$script" = collection ]; then
    sqlite3 "$dir/data/store.sqlite" \
      "create table kv (key text primary key not null, type integer not null, value);
       insert into kv values ('ZUKAN_FUNC_OPEN_FLG', 0, 1);"
  fi
  local mode_args=()
  [ "$mode" -ge 0 ] && mode_args=(--mode "$mode")
  run_one() {  # script-file seconds
    local shot=()
    [ "$drawn" = 1 ] && shot=(--screenshot-at "$2:$dir/last.png")
    "$bin" --headless --seed "$seed" "${mode_args[@]}" --seconds "$2" --data-dir "$dir/data" \
      --script "$1" --log "$dir/run.log" "${shot[@]}" >/dev/null 2>&1 || echo "exit status $?" >>"$dir/run.log"
  }
  if [ "$script" = resume ]; then
    run_one "$tmp/scripts/resume1" 91
    run_one "$tmp/scripts/resume2" "$seconds"
  else
    run_one "$tmp/scripts/$script" "$seconds"
  fi
  sqlite3 "$dir/data/store.sqlite" .dump >"$dir/store.dump" 2>&1 || true
  # A leading game-time stamp goes; so do the run's own folder and the physics world's notes on how it
  # steps (which differ between drawn and undrawn runs by design).
  sed -E -e 's/^\[[^]]*\] ?//' -e "s#$dir#DIR#g" "$dir/run.log" | grep -v '^PhysicsWorld:' >"$dir/game.log" || true
}
export -f play_case
export tmp drawn seconds

run_all() {  # bin side
  while read -r name mode seed script; do
    printf '%s\0' "play_case '$1' '$tmp/runs/$name/$2' $mode $seed $script"
  done <"$cases" | xargs -0 -P "$jobs" -I{} bash -c '{}'
}
echo "compare-runs: playing $(wc -l <"$cases") cases for ${seconds} s each on both builds"
run_all "$old_bin" old
run_all "$build/plimvora" new

# A run that did not end cleanly is named, even where both builds agree on it.
grep -l '^exit status' "$tmp"/runs/*/*/run.log 2>/dev/null | sed "s#^$tmp/runs/#compare-runs: a run ended with an error: #" || true

status=0
while read -r name _; do
  for f in store.dump game.log; do
    a="$tmp/runs/$name/old/$f" b="$tmp/runs/$name/new/$f"
    if ! cmp -s "$a" "$b"; then
      status=1
      echo "DIFFERS $name $f (old, new):"
      diff "$a" "$b" | head -8 || true
    fi
  done
done <"$cases"
n=$(wc -l <"$cases")
if [ "$status" = 0 ]; then
  echo "compare-runs: all $n cases identical (store dump and game log) between ${rev} and the working tree"
else
  echo "compare-runs: some of $n cases differ"
fi
exit "$status"
