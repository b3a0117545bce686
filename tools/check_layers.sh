#!/usr/bin/env bash
# Fails when a source file includes a header of a folder its layer may not use, or when a file
# outside app/ names the main window. The layers, bottom to top, are in docs/ARCHITECTURE.md.
set -u
root="${1:-$(dirname "$0")/..}"
cd "$root" || exit 2

declare -A allowed=(
  [model]="model"
  [platform]="model platform"
  [help]="model platform help"
  [chemical]="model platform help chemical"
  [environment]="model platform help environment"
  [views]="model platform help views"
  [report]="model platform help report"
  [app]="model platform help chemical environment views report app"
)

status=0
for layer in "${!allowed[@]}"; do
  [ -d "$layer" ] || continue
  bad=$(grep -rHE '^[[:space:]]*#[[:space:]]*include[[:space:]]+"[^/"]+/' "$layer" \
          --include='*.h' --include='*.cpp' |
        awk -v layer="$layer" -v ok=" ${allowed[$layer]} " '{
          match($0, /"[^\/"]+\//); target = substr($0, RSTART + 1, RLENGTH - 2)
          if (index(ok, " " target " ") == 0) {
            split($0, parts, ":"); print parts[1] ": layer \x27" layer "\x27 may not include \x27" target "/\x27"
          }
        }')
  if [ -n "$bad" ]; then
    echo "$bad"
    status=1
  fi
  if [ "$layer" != app ]; then
    if hits=$(grep -rlw 'frmMain' "$layer" --include='*.h' --include='*.cpp'); then
      for f in $hits; do echo "$f: only app/ may name frmMain"; done
      status=1
    fi
  fi
done
[ $status -eq 0 ] && echo "layers: every include points to a lower layer"
exit $status
