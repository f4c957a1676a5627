# The two everyday commands: `make run` and `make test`. Both install what is
# missing, configure and build first, so they work on a fresh machine.
BUILD ?= build/release
JOBS ?= $(shell nproc)
ARGS ?=
PREFIX ?= /usr/local

.PHONY: all deps build run test bench install package clean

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

clean:
	rm -rf build
