#!/usr/bin/env bash
set -euo pipefail
echo "tests/sets/run.sh: nothing to run yet"
