#!/usr/bin/env bash
# Formats every C++ source of the tree with .clang-format, or with --check
# lists the files that differ from it and fails. Tables laid out by hand are
# fenced with "// clang-format off" and "// clang-format on".
# Usage: scripts/format.sh [--check]
set -euo pipefail
cd "$(dirname "$0")/.."
mapfile -t files < <(git ls-files -co --exclude-standard '*.cpp' '*.h' | grep -v '^build')
if [ "${1:-}" = --check ]; then
  differ=()
  for file in "${files[@]}"; do
    [ -f "$file" ] || continue
    clang-format --style=file "$file" | cmp -s - "$file" || differ+=("$file")
  done
  if [ ${#differ[@]} -gt 0 ]; then
    echo "These files differ from .clang-format (scripts/format.sh formats them):" >&2
    printf '  %s\n' "${differ[@]}" >&2
    exit 1
  fi
  exit 0
fi
clang-format --style=file -i "${files[@]}"
