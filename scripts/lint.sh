#!/usr/bin/env bash
# The code's gate, run by scripts/test.sh after the build: every source file
# formatted as .clang-format says, and the checks chosen in .clang-tidy clean
# on src/ and tools/ (the build's compile_commands.json says how each file is
# compiled).
# usage: scripts/lint.sh BUILD_DIR
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=$1
cd "$root"

unformatted=()
while IFS= read -r -d '' file; do
    clang-format --dry-run --Werror "$file" >/dev/null 2>&1 || unformatted+=("$file")
done < <(find src tests tools fuzz bench -name '*.cpp' -print0 -o -name '*.h' -print0)
if ((${#unformatted[@]})); then
    echo "Not formatted as .clang-format says (clang-format -i FILE mends it):"
    printf '  %s\n' "${unformatted[@]}"
    exit 1
fi

started=$SECONDS
if ! run-clang-tidy -p "$build" -j "$(nproc)" -quiet "^$root/(src|tools)/" >"$build/clang-tidy.log" 2>&1; then
    grep -E "(warning|error):" "$build/clang-tidy.log" | grep -v "warnings generated" | sort -u
    echo "clang-tidy found the faults above (all of its output: $build/clang-tidy.log)"
    exit 1
fi
echo "Formatting and clang-tidy clean ($((SECONDS - started)) s for clang-tidy)"
