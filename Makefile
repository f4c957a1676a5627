# The two everyday commands: `make run` and `make test`. Both install what is
# missing, configure and build first, so they work on a fresh machine.
BUILD ?= build/release
JOBS ?= $(shell nproc)
ARGS ?=
PREFIX ?= /usr/local

.PHONY: all deps build run test bench install package clean web web-serve web-bench

all: build

deps:
	bash scripts/install-deps

$(BUILD)/CMakeCache.txt: | deps
	cmake --preset release

build: deps $(BUILD)/CMakeCache.txt
	cmake --build $(BUILD) -j $(JOBS)

run: build
	$(BUILD)/perico $(ARGS)

test: build
	ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS)

bench: build
	for b in $(BUILD)/bench/bench_*; do $$b --benchmark_repetitions=5 --benchmark_report_aggregates_only=true; done

install: build
	cmake --install $(BUILD) --prefix $(PREFIX)

# A Debian package of the installed tree: $(BUILD)/perico_<version>_<arch>.deb
# CPack's archiver cannot read the voices' accented file names in the C locale.
package: build
	cd $(BUILD) && LC_ALL=C.UTF-8 cpack -G DEB

# The web app in build/web/ (see README, "On the web"): the wasm libraries are
# built once into build/web-deps/, then only Perico is rebuilt.
WEB_BUILD ?= build/web-build
WEB_PORT ?= 8360
export NODE_PATH ?= /usr/share/nodejs

web: deps
	bash scripts/build-web-deps $(JOBS)
	test -f $(WEB_BUILD)/build.ninja || emcmake cmake -S . -B $(WEB_BUILD) -G Ninja \
	  -DCMAKE_BUILD_TYPE=Release -DPERICO_TESTS=OFF -DPERICO_BENCH=OFF
	cmake --build $(WEB_BUILD) -j $(JOBS)

# Serves build/web/ on http://localhost:$(WEB_PORT)/ for trying it.
web-serve: web
	python3 -m http.server $(WEB_PORT) --bind 127.0.0.1 --directory build/web

# The web benchmarks (bench/web): the app against a bare SDL2 page, in Chromium.
web-bench: web
	cmake --build $(WEB_BUILD) --target perico_bare_page -j $(JOBS)
	node bench/web/measure.mjs

clean:
	rm -rf build
