# make run   - install the missing Debian packages that building and running
#              need, build, open the window
# make build - the same without opening the window
# make test  - also install what the tests need, then every test in a normal and
#              a sanitizer build, the browser tests of the web build and the
#              Debian package's tests
# make bench - the benchmarks, then the window's sweep pace, sweep CPU, frame
#              rate and idle CPU (Xvfb)
# make fuzz  - the fuzz targets, each run FUZZ_SECONDS on its corpus (clang)
# make package - the Debian package resonanz_<version>_<arch>.deb in build/,
#              built with dpkg-buildpackage -us -uc -b from a copy of the tree
# make test-package - two package builds compared byte for byte, lintian, the
#              installed package's tests (autopkgtest), install and remove (root)
# make web   - the program as one page, build-web/resonanz.html (emscripten)
# make bench-web - the browser build's figures (size, first frame, speed, CPU)
BUILD      ?= build
ASAN_BUILD ?= build-asan
FUZZ_BUILD ?= build-fuzz
WEB_BUILD  ?= build-web
FUZZ_SECONDS ?= 60
FUZZERS    := parse_number replay_script text_block escp
JOBS       ?= $(shell nproc 2>/dev/null || echo 2)
WERROR     := $(if $(CI),ON,OFF)

.PHONY: all deps test-deps build build-tests build-asan run test test-normal test-asan test-web test-package web bench bench-web fuzz package clean

all: build

# What building and running need; what the tests need besides.
deps:
	@bash tools/install-deps.sh

test-deps:
	@bash tools/install-deps.sh --test

build: deps
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DRESONANZ_WERROR=$(WERROR)
	cmake --build $(BUILD) -j $(JOBS)

# The same build folder with its tests, which must be there.
build-tests: test-deps
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DRESONANZ_WERROR=$(WERROR) \
	      -DBUILD_TESTING=ON
	cmake --build $(BUILD) -j $(JOBS)

build-asan: test-deps
	cmake -S . -B $(ASAN_BUILD) -DCMAKE_BUILD_TYPE=Debug -DRESONANZ_SANITIZE=ON \
	      -DRESONANZ_BENCH=OFF -DRESONANZ_WERROR=$(WERROR) -DBUILD_TESTING=ON
	cmake --build $(ASAN_BUILD) -j $(JOBS)

run: build
	./$(BUILD)/resonanz

test-normal: build-tests
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

test-asan: build-asan
	cd $(ASAN_BUILD) && ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
	  ctest --output-on-failure -j $(JOBS)

# Debian's emcc runs its JavaScript optimiser with the first Node.js on the
# PATH; one that is not Debian's own finds Debian's acorn only through
# NODE_PATH. Where acorn lives is asked by the shell of the step itself:
# make expands a whole recipe before its first line runs, so a $(shell ...)
# here would ask before the line above has installed node-acorn.
web:
	@bash tools/install-deps.sh --web
	acorn="$$(dpkg -L node-acorn 2>/dev/null | sed -n 's|/acorn/package.json$$||p' | head -1)"; \
	export NODE_PATH="$$acorn$${NODE_PATH:+:$$NODE_PATH}"; \
	emcmake cmake -S . -B $(WEB_BUILD) -DCMAKE_BUILD_TYPE=Release -DRESONANZ_WERROR=$(WERROR) && \
	cmake --build $(WEB_BUILD) -j $(JOBS)
	@echo "$(WEB_BUILD)/resonanz.html: copy it anywhere and open it in a browser."

# The browser tests compare the page with the replay tool of the normal build.
test-web: web build-tests
	python3 tests/web/wait_paths_test.py
	cd tests/web && npm ci --no-audit --no-fund --loglevel=error
	RESONANZ_WEB_HTML=$(WEB_BUILD)/resonanz.html RESONANZ_REPLAY_TOOL=$(BUILD)/resonanz-replay \
	  RESONANZ_PICTURE_CHECK=$(BUILD)/tests/window_picture_check \
	  node --test tests/web/browser.test.mjs tests/web/settings.test.mjs tests/web/scaling.test.mjs
	RESONANZ_WEB_HTML=$(WEB_BUILD)/resonanz.html RESONANZ_REPLAY_TOOL=$(BUILD)/resonanz-replay \
	  node --test tests/web/lesson.test.mjs tests/web/layout.test.mjs tests/web/access.test.mjs \
	  tests/web/page.test.mjs

test: test-normal test-asan test-web test-package

bench-web: web build
	cd tests/web && npm ci --no-audit --no-fund --loglevel=error
	node tests/web/figures.mjs $(WEB_BUILD)/resonanz.html $(BUILD)/resonanz-replay

# The present benchmarks measure the X11 path too: without a desktop they run
# on a virtual X server (640x480 window, one screen pixel per window pixel).
BENCH_X := $(if $(DISPLAY),,xvfb-run -a -s "-screen 0 1024x768x24 -nolisten tcp")

bench:
	@bash tools/install-deps.sh --bench
	$(MAKE) --no-print-directory build-tests
	$(BENCH_X) ./$(BUILD)/bench/resonanz_bench
	bash bench/measure_window.sh $(BUILD)

package:
	@bash tools/install-deps.sh --package
	JOBS=$(JOBS) bash tools/build-package.sh $(BUILD)

test-package:
	@bash tools/install-deps.sh --package
	JOBS=$(JOBS) sh tests/package/package_test.sh

# New findings go into the stored corpus; a crash ends that fuzzer with the
# input saved as <fuzzer>-crash-* in the fuzz build folder.
fuzz:
	@bash tools/install-deps.sh --fuzz
	CC=clang CXX=clang++ cmake -S . -B $(FUZZ_BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo \
	      -DRESONANZ_FUZZ=ON -DRESONANZ_BENCH=OFF
	cmake --build $(FUZZ_BUILD) -j $(JOBS) $(addprefix --target fuzz_,$(FUZZERS))
	status=0; for f in $(FUZZERS); do \
	  ./$(FUZZ_BUILD)/fuzz/fuzz_$$f -max_total_time=$(FUZZ_SECONDS) -print_final_stats=1 \
	    -artifact_prefix=$(FUZZ_BUILD)/$$f- fuzz/corpus/$$f || status=1; done; exit $$status

clean:
	rm -rf $(BUILD) $(ASAN_BUILD) $(FUZZ_BUILD) $(WEB_BUILD)
