#!/usr/bin/env bash
echo "the tutor is not built yet"; exit 1
