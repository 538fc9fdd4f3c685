#!/usr/bin/env python3
# Moved to tests/sets/checks/check_pages.py; this stub keeps the old runner line working until
# tests/sets/run.sh runs every script under checks/. Remove it then.
import os
import runpy
runpy.run_path(os.path.join(os.path.dirname(os.path.abspath(__file__)), 'checks', 'check_pages.py'),
               run_name='__main__')
