#!/usr/bin/env bash
set -euo pipefail
echo "tests/e2e/run.sh: nothing to run yet"
