# The two README commands wrap these targets.
#   make run    set up what is missing, build the tutor and start it under Wine
#   make check  set up what is missing, build everything and run every test
SHELL := /bin/bash
ROOT  := $(CURDIR)
JOBS  ?= 2

.PHONY: all deps native qbtool win dist install uninstall check unit sets e2e e2e-full run bench clean fuzz sanitize soak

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
	$(MAKE) sanitize
	$(MAKE) fuzz FUZZ_SECONDS=10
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

# Sanitizer and fuzzing build (clang; ASan + UBSan, libFuzzer coverage) in build/asan, shared by
# the two targets below.
SAN_ENV := ASAN_OPTIONS=detect_leaks=1:abort_on_error=0:halt_on_error=1 UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
build/asan/CMakeCache.txt:
	CC=clang CXX=clang++ cmake -S . -B build/asan -DQB_FUZZ=ON -DCMAKE_BUILD_TYPE=Debug >/dev/null

# The unit tests and a sample of the set tests under the sanitizers; any report fails.
sanitize: build/asan/CMakeCache.txt
	cmake --build build/asan -j$(JOBS) --target unit_tests qbtool
	$(SAN_ENV) build/asan/unit_tests --gtest_brief=1
	$(SAN_ENV) QBTOOL=build/asan/qbtool bash tests/sets/sanitize_sample.sh

# libFuzzer targets of tests/fuzz, each run for FUZZ_SECONDS on its seed corpus by
# tests/fuzz/run.sh (executions and rate per target; any finding fails). CI runs 10 s each;
# long runs: make fuzz FUZZ_SECONDS=3600 (FUZZ_ONLY=NAME_fuzz for one target; FUZZ_PARALLEL
# targets at a time, 2 by default).
FUZZ_SECONDS ?= 60
FUZZ_TARGETS = $(patsubst tests/fuzz/%.cpp,%,$(wildcard tests/fuzz/*_fuzz.cpp))
fuzz: build/asan/CMakeCache.txt
	cmake --build build/asan -j$(JOBS) --target $(FUZZ_TARGETS)
	FUZZ_SECONDS=$(FUZZ_SECONDS) bash tests/fuzz/run.sh

clean:
	rm -rf build
