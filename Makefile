# Two entry points do all set-up on a fresh machine: `make run` and `make test`.
JOBS ?= $(shell nproc)
# Warnings are errors in CI's test build; optimised builds stay lenient because gcc 12's
# optimiser reports false positives (-Wrestrict, -Wmaybe-uninitialized) in library code.
WERROR ?= $(if $(CI),ON,OFF)

.PHONY: run test build build-test fuzz bench deps clean

deps:
	@scripts/setup-deps.sh

build: deps
	cmake -S . -B build -DCMAKE_BUILD_TYPE=Release
	cmake --build build -j $(JOBS)

run: build
	./build/vantora demo

build-test: deps
	cmake -S . -B build-test -DCMAKE_BUILD_TYPE=Debug -DVANTORA_SANITIZE=ON -DVANTORA_WERROR=$(WERROR)
	cmake --build build-test -j $(JOBS)

test: build-test
	cd build-test && ctest --output-on-failure -j $(JOBS)

bench: build
	./build/bench/vantora-bench

FUZZ_SECONDS ?= 30
fuzz:
	@scripts/setup-deps.sh --fuzz
	CC=clang CXX=clang++ cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=Debug -DVANTORA_FUZZ=ON
	cmake --build build-fuzz -j $(JOBS) --target fuzzers
	scripts/run-fuzzers.sh build-fuzz $(FUZZ_SECONDS)

clean:
	rm -rf build build-test build-fuzz
