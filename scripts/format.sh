#!/usr/bin/env bash
# format.sh [--check]: formats every C++ file of ours, or only reports differences.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$root"
fmt="$(command -v clang-format-14 || command -v clang-format)"
mapfile -t files < <(git ls-files --cached --others --exclude-standard -- '*.h' '*.cpp' | grep -v '^build/')
((${#files[@]})) || exit 0
if [[ "${1:-}" == "--check" ]]; then
  "$fmt" --dry-run --Werror "${files[@]}"
  echo "format: ${#files[@]} files clean"
else
  "$fmt" -i "${files[@]}"
fi
