#!/usr/bin/env bash
# Lays out the C++ sources by .clang-format (`make format`), or, with --check, lists the files
# whose layout differs from it and fails (the test suite's format check). The same files both ways.
# Usage: format.sh [--check] [source folder]
set -euo pipefail

check=0
if [ "${1:-}" = "--check" ]; then
  check=1
  shift
fi
cd "${1:-$(dirname "$0")/..}"

# The C++ files git knows (those it tracks or has been told to add), so that nothing a build
# generates counts, whatever its folder is called; a file deleted but not yet removed from git is
# left out.
if ! git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  echo "format.sh: $(pwd) is not a git checkout; the files laid out are those git knows" >&2
  exit 2
fi
files() {
  git ls-files -z -- '*.cpp' '*.h' | while IFS= read -r -d '' f; do
    [ -f "$f" ] && printf '%s\0' "$f"
  done
}

if [ "$check" = 0 ]; then
  files | xargs -0 -r clang-format -i
  exit 0
fi

differ=()
while IFS= read -r -d '' f; do
  clang-format --dry-run --Werror "$f" >/dev/null 2>&1 || differ+=("$f")
done < <(files)
if [ ${#differ[@]} -gt 0 ]; then
  echo "Laid out otherwise than .clang-format says (make format lays them out):"
  printf '  %s\n' "${differ[@]}"
  exit 1
fi
echo "Every C++ file is laid out as .clang-format says."
