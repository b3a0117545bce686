#!/usr/bin/env bash
# Fails when a source file includes a header of a folder its layer may not use, when a file
# outside app/ names the main window, or when an output names a shared record instead of reading
# the records it is handed. The layers, bottom to top, are in docs/ARCHITECTURE.md.
set -u
root="${1:-$(dirname "$0")/..}"
cd "$root" || exit 2

declare -A allowed=(
  [model]="model"
  [platform]="model platform"
  [widgets]="model platform widgets"
  [common]="model platform widgets help common"
  [help]="model platform help"
  [chemical]="model platform widgets common help chemical"
  [environment]="model platform widgets common help environment"
  [views]="model platform widgets common help views"
  [report]="model platform widgets common help report"
  [app]="model platform widgets common help chemical environment views report app"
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
# The outputs (the result views, the printed pages, the file and the text builders they share)
# read only the records they are handed (SimulationRecords, and the print dialog the
# identification it edits): they never name a shared record, nor bind them (SharedRecords), and
# by name write only WorkflowState.
outputs="views report widgets/charts.h widgets/charts.cpp"
for f in diagramtext resultsgrids paramgrids chemrows typeunits compartmentrows; do
  outputs="$outputs model/$f.h model/$f.cpp"
done
for f in $outputs; do
  [ -e "$f" ] || { echo "$f: listed as an output but missing (moved or renamed?)"; status=1; }
done
records='ProgramSetup|SimulationId|ChemParams|EnvParams|EmisParams|PartitionResults|LossResults|MassBalance|SharedRecords'
# shellcheck disable=SC2086
if hits=$(grep -rnwE "$records" $outputs --include='*.h' --include='*.cpp'); then
  echo "$hits" | sed 's/$/  <- read the records the output is handed/'
  status=1
fi

[ $status -eq 0 ] && echo "layers: every include points to a lower layer"
exit $status
