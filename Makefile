# The two README commands wrap these targets.
#   make run    set up what is missing, build the tutor and start it under Wine
#   make check  set up what is missing, build everything and run every test
SHELL := /bin/bash
ROOT  := $(CURDIR)
JOBS  ?= 2

.PHONY: all deps native qbtool win dist install uninstall check unit sets e2e e2e-full run bench clean fuzz soak

all: native win

deps:
	@bash tools/install-deps.sh

build/native/CMakeCache.txt:
	cmake -S . -B build/native -DCMAKE_BUILD_TYPE=Release >/dev/null

native: build/native/CMakeCache.txt
	cmake --build build/native -j$(JOBS)

qbtool: build/native/CMakeCache.txt
	cmake --build build/native -j$(JOBS) --target qbtool

build/win/CMakeCache.txt:
	cmake -S . -B build/win -DCMAKE_TOOLCHAIN_FILE=$(ROOT)/cmake/mingw-w64.cmake -DCMAKE_BUILD_TYPE=Release -DQBTOOL=$(ROOT)/build/native/qbtool >/dev/null

win: qbtool build/win/CMakeCache.txt
	cmake --build build/win -j$(JOBS)

unit: native
	cd build/native && ctest --output-on-failure -j$(JOBS)

sets: qbtool
	bash tests/sets/run.sh

# Release files in build/dist: the setup, its digest and version text, the lab package, the
# portable zip and the Linux and Mac packages.
dist: win
	bash packaging/build-dist.sh

# Linux: the launcher, menu entries and programs under PREFIX (default ~/.local), run under Wine.
install: dist
	rm -rf build/dist/linux && mkdir -p build/dist/linux
	tar -xzf build/dist/quibbet-linux.tar.gz -C build/dist/linux
	sh build/dist/linux/quibbet-linux/install.sh

uninstall:
	@if [ -f build/dist/linux/quibbet-linux/install.sh ]; then sh build/dist/linux/quibbet-linux/install.sh --uninstall; \
	else echo "nothing to uninstall from here (make install first)"; fi

e2e: win dist
	bash tests/e2e/run.sh

# The Wine tests with their full runs (every exercise of the long tests), outside CI.
e2e-full: win dist
	E2E_FULL=1 bash tests/e2e/run.sh

# The long run under Wine, outside CI: demo mode over all sets for SOAK_MINUTES (default 30),
# then Tallybet recording SOAK_LINES score lines over and over; prints the programs' counters.
soak: native win
	bash tests/soak/soak.sh

check: deps
	$(MAKE) native win
	$(MAKE) unit
	$(MAKE) sets
	$(MAKE) e2e

run: deps
	$(MAKE) native win
	bash tools/run-tutor.sh

# Benchmarks, not part of check: the native engine figures (qbbench), the recording figures
# under Wine (qbwinbench), then start-up, painting and memory of the programs under Wine against
# a bare window (tools/winbench/bench.sh; BENCH_RUNS, BENCH_USE_SECONDS, BENCH_PAINTS).
bench: native win
	@if [ -x build/native/qbbench ]; then build/native/qbbench; fi
	@if [ -f build/win/qbwinbench.exe ] && command -v wine >/dev/null; then \
	  cd build && WINEPREFIX=$(ROOT)/build/wineprefix WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=" wine win/qbwinbench.exe; fi
	bash tools/winbench/bench.sh

# libFuzzer targets of tests/fuzz (clang, ASan + UBSan) in build/fuzz, each run for FUZZ_SECONDS
# on its corpus; not part of check.
FUZZ_SECONDS ?= 60
fuzz:
	CC=clang CXX=clang++ cmake -S . -B build/fuzz -DQB_FUZZ=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
	cmake --build build/fuzz -j$(JOBS) --target $$(cd tests/fuzz && ls *_fuzz.cpp | sed 's/\.cpp$$//')
	@for t in tests/fuzz/*_fuzz.cpp; do n=$$(basename $$t .cpp); c=tests/fuzz/corpus/$${n%_fuzz}; \
	  mkdir -p build/fuzz/work/$$n; echo "== $$n ($(FUZZ_SECONDS) s)"; \
	  build/fuzz/$$n -max_total_time=$(FUZZ_SECONDS) -print_final_stats=1 build/fuzz/work/$$n $$c || exit 1; done

clean:
	rm -rf build
