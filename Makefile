# Two entry points do all set-up on a fresh machine: `make run` and `make test`.
JOBS ?= $(shell nproc)
# Warnings are errors in CI's test build; optimised builds stay lenient because gcc 12's
# optimiser reports false positives (-Wrestrict, -Wmaybe-uninitialized) in library code.
WERROR ?= $(if $(CI),ON,OFF)
# `make test CXX=clang++` (or build, run, bench) builds with that compiler in folders of its own
# (build-clang++/, build-test-clang++/): a build folder keeps the compiler it was first set up with.
ifeq ($(origin CXX),command line)
SUFFIX := -$(notdir $(CXX))
CMAKE := CXX=$(CXX) cmake
DEPS_FLAGS := $(if $(findstring clang,$(CXX)),--clang)
else
CMAKE := cmake
endif

.PHONY: run test test-tsan test-arm64 format build build-test fuzz bench deps clean

deps:
	@scripts/setup-deps.sh $(DEPS_FLAGS)

build: deps
	$(CMAKE) -S . -B build$(SUFFIX) -DCMAKE_BUILD_TYPE=Release
	cmake --build build$(SUFFIX) -j $(JOBS)

run: build
	./build$(SUFFIX)/vantora demo

build-test: deps
	$(CMAKE) -S . -B build-test$(SUFFIX) -DCMAKE_BUILD_TYPE=Debug -DVANTORA_SANITIZE=ON -DVANTORA_WERROR=$(WERROR)
	cmake --build build-test$(SUFFIX) -j $(JOBS)

test: build-test
	cd build-test$(SUFFIX) && ctest --output-on-failure -j $(JOBS)

# The tests in which work crosses threads, under ThreadSanitizer: the frame loop's main-thread queue,
# the simulated analytics SDK whose answers come from a thread of their own, the facade that waits for
# them, the software renderer's threads drawing bands of rows, and every scenario (each starts the
# app, and with it the SDK's check).
TSAN_LABELS := core_tests|sim_tests|analytics_tests|render_tests|scenarios
test-tsan: deps
	$(CMAKE) -S . -B build-tsan$(SUFFIX) -DCMAKE_BUILD_TYPE=Debug -DVANTORA_TSAN=ON -DVANTORA_WERROR=$(WERROR)
	cmake --build build-tsan$(SUFFIX) -j $(JOBS) --target core_tests sim_tests analytics_tests render_tests vantora
	cd build-tsan$(SUFFIX) && ctest --output-on-failure -j $(JOBS) -L '^($(TSAN_LABELS))$$'

bench: build
	./build$(SUFFIX)/bench/vantora-bench

# The whole tree cross-built for aarch64 (cmake/aarch64-linux-gnu.cmake), optimised with its
# assertions kept, and every test run under qemu's user-mode emulator, in build-arm64/. Then the
# scenarios play again on the native test build, and their pictures must be the same bytes on both.
test-arm64: build-test
	@scripts/setup-deps.sh --arm64
	cmake -S . -B build-arm64 -DCMAKE_TOOLCHAIN_FILE=cmake/aarch64-linux-gnu.cmake -DCMAKE_BUILD_TYPE=Release \
	      -DCMAKE_CXX_FLAGS_RELEASE=-O2
	cmake --build build-arm64 -j $(JOBS)
	cd build-arm64 && ctest --output-on-failure -j $(JOBS)
	cd build-test && ctest --output-on-failure -j $(JOBS) -R '^(scenario|soak)/'
	scripts/same-pictures.sh build-test/tests/scenarios/out build-arm64/tests/scenarios/out

FUZZ_SECONDS ?= 30
# Builds every target, not only the fuzzers, so that a fuzz run also shows the whole tree builds
# with clang under the sanitizers.
fuzz:
	@scripts/setup-deps.sh --clang
	CC=clang CXX=clang++ cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=Debug -DVANTORA_FUZZ=ON
	cmake --build build-fuzz -j $(JOBS)
	scripts/run-fuzzers.sh build-fuzz $(FUZZ_SECONDS)

# Formats every C++ file of the tree with the house style (.clang-format).
format:
	@command -v clang-format-16 >/dev/null || scripts/setup-deps.sh --format
	git ls-files '*.cpp' '*.h' | xargs clang-format-16 -i

clean:
	rm -rf build build-*
