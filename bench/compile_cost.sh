#!/usr/bin/env bash
# The compile-cost yardstick: generates a model of N equations
# (bench/gen_model.py) for each N, compiles its .cpp as one translation unit
# with exactly the compiler and flags a configured build uses for the model
# library's own sources (those of column/trayflood.cpp), then a file that only
# includes the model's header, and reports wall time and peak memory of each.
#
#   bench/compile_cost.sh [--calls K] [--extra-flags "FLAGS"] BUILD_DIR [N ...]
#
# BUILD_DIR is a configured Ninja build of this project (Release, Debug with
# -DQZ_SANITIZE=ON, or the MinGW-w64 cross build); nothing in it needs to be
# built. N defaults to 100 300 600. The generated files and the objects go to
# BUILD_DIR/compile-cost/N<n>/. --calls adds K procedure-call statements to
# the model; --extra-flags appends flags (e.g. -ftime-report) to look into a
# slow compile. Needs GNU time (/usr/bin/time, Debian package `time`).
set -euo pipefail

usage() {
  sed -n '/^#   bench/{s/^#   /usage: /;p}' "$0" >&2
  exit 2
}

calls=0
extra=""
while [ $# -gt 0 ]; do
  case "$1" in
    --calls) [ $# -ge 2 ] || usage; calls=$2; shift 2 ;;
    --extra-flags) [ $# -ge 2 ] || usage; extra=$2; shift 2 ;;
    -h|--help) usage ;;
    --) shift; break ;;
    -*) echo "compile_cost: unknown option $1" >&2; usage ;;
    *) break ;;
  esac
done
[ $# -ge 1 ] || usage
[ -d "$1" ] || { echo "compile_cost: no build folder $1" >&2; exit 1; }
build=$(cd "$1" && pwd)
shift
sizes=("$@")
[ ${#sizes[@]} -gt 0 ] || sizes=(100 300 600)
for n in "${sizes[@]}"; do
  [[ "$n" =~ ^[1-9][0-9]*$ ]] || { echo "compile_cost: not a number of equations: $n" >&2; exit 2; }
done

here=$(cd "$(dirname "$0")" && pwd)
[ -x /usr/bin/time ] || { echo "compile_cost: /usr/bin/time is missing (apt-get install time)" >&2; exit 1; }
[ -f "$build/build.ninja" ] || { echo "compile_cost: $build is not a configured Ninja build" >&2; exit 1; }

# The model library's compile command, taken from the build: the one of
# column/trayflood.cpp.
line=$(ninja -C "$build" -t commands | grep -E -- " -c [^ ]*/column/trayflood\.cpp$" | head -n 1 || true)
[ -n "$line" ] || { echo "compile_cost: no compile command for column/trayflood.cpp in $build" >&2; exit 1; }
eval "set -- $line"
flags=()
while [ $# -gt 0 ]; do
  case "$1" in
    -MD) shift ;;
    -MT|-MF|-o|-c) shift 2 ;;
    *) flags+=("$1"); shift ;;
  esac
done
read -r -a more <<<"$extra"
flags+=(${more[@]+"${more[@]}"})
compiler=${flags[0]}

echo "build:    $build"
echo "compiler: $compiler ($("$compiler" -dumpfullversion -dumpversion 2>/dev/null | head -n 1))"
echo "flags:    ${flags[*]:1}"
# Wall times depend on what else the machine runs.
[ -r /proc/loadavg ] && echo "load:     $(cut -d' ' -f1-3 /proc/loadavg) (1, 5, 15 min)"
echo

# Compiles SRC to OBJ from the build folder (as Ninja does); prints
# "<seconds> <KB>", or the compiler's messages and fails.
measure() {
  local src=$1 obj=$2 log=$3 times=$4
  if ! (cd "$build" && /usr/bin/time -f "%e %M" -o "$times" "${flags[@]}" -o "$obj" -c "$src") \
      >"$log" 2>&1; then
    echo "compile_cost: compiling $src failed:" >&2
    tail -n 40 "$log" >&2
    exit 1
  fi
  tail -n 1 "$times"
}

printf '%-9s | %-22s | %-9s | %-20s\n' equations "model TU (wall, peak)" object "header alone"
printf '%-9s-|-%-22s-|-%-9s-|-%-20s\n' --------- ---------------------- --------- --------------------
for n in "${sizes[@]}"; do
  dir=$build/compile-cost/N$n
  mkdir -p "$dir"
  python3 "$here/gen_model.py" --eqs "$n" --calls "$calls" --out "$dir" 2>"$dir/gen.log" ||
    { cat "$dir/gen.log" >&2; exit 1; }
  printf '#include "synth.h"\n' >"$dir/include_only.cpp"
  tu=$(measure "$dir/synth.cpp" "$dir/synth.o" "$dir/synth.log" "$dir/synth.time")
  header=$(measure "$dir/include_only.cpp" "$dir/include_only.o" "$dir/include_only.log" \
                   "$dir/include_only.time")
  echo "$n $tu $(stat -c %s "$dir/synth.o") $header" |
    awk '{ printf "%-9s | %7.1f s %9.0f MB | %6.1f MB | %5.1f s %7.0f MB\n", $1, $2, $3 / 1024, $4 / 1048576, $5, $6 / 1024 }'
done
[ -r /proc/loadavg ] && echo "load:     $(cut -d' ' -f1-3 /proc/loadavg) (1, 5, 15 min)"
echo "Compiler output (warnings, -ftime-report) is in $build/compile-cost/N*/synth.log."
