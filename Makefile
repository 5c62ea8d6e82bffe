# make run   - install missing Debian packages, build, open the window
# make test  - the same set-up, then every test in a normal and a sanitizer build
# make bench - the benchmarks
BUILD      ?= build
ASAN_BUILD ?= build-asan
JOBS       ?= $(shell nproc 2>/dev/null || echo 2)
WERROR     := $(if $(CI),ON,OFF)

.PHONY: all deps build build-asan run test test-normal test-asan bench clean

all: build

deps:
	@bash tools/install-deps.sh

build: deps
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DRESONANZ_WERROR=$(WERROR)
	cmake --build $(BUILD) -j $(JOBS)

build-asan: deps
	cmake -S . -B $(ASAN_BUILD) -DCMAKE_BUILD_TYPE=Debug -DRESONANZ_SANITIZE=ON \
	      -DRESONANZ_BENCH=OFF -DRESONANZ_WERROR=$(WERROR)
	cmake --build $(ASAN_BUILD) -j $(JOBS)

run: build
	./$(BUILD)/resonanz

test-normal: build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

test-asan: build-asan
	cd $(ASAN_BUILD) && ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
	  ctest --output-on-failure -j $(JOBS)

test: test-normal test-asan

bench: build
	./$(BUILD)/bench/resonanz_bench

clean:
	rm -rf $(BUILD) $(ASAN_BUILD)
