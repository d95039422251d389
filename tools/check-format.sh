#!/usr/bin/env bash
# Fails when a C++ file of the game, its tests, benchmarks or tools differs from what the committed
# .clang-format makes of it. With --fix, formats those files in place instead.
set -euo pipefail
cd "$(dirname "$0")/.."
command -v clang-format >/dev/null || { echo "check-format: clang-format is not installed (tools/install-deps.sh)" >&2; exit 2; }
mapfile -t files < <(git ls-files 'src/*.cpp' 'src/*.h' 'tests/*.cpp' 'tests/*.h' 'bench/*.cpp' 'bench/*.h' \
  'tools/*.cpp' 'tools/*.h')
if [ "${1:-}" = "--fix" ]; then
  clang-format -i --style=file "${files[@]}"
  exit 0
fi
if ! clang-format --dry-run -Werror --style=file "${files[@]}"; then
  echo "check-format: files above differ from .clang-format; run tools/check-format.sh --fix" >&2
  exit 1
fi
