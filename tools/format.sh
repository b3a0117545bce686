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

# Every C++ file of the source tree but those in build folders (build*/, as .gitignore has it).
files() {
  find . \( -path ./.git -o -path './build*' \) -prune -o \( -name '*.cpp' -o -name '*.h' \) \
    -type f -print0
}

if [ "$check" = 0 ]; then
  files | xargs -0 clang-format -i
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
