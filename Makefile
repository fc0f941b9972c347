# Top-level entry points. Every target first makes sure the Debian packages are there.
BUILD      ?= build
TESTBUILD  ?= build-test
JOBS       ?= 2
CMAKE_GEN  := -G Ninja

.PHONY: deps build run test bench snapshot package fuzz soak clean

deps:
	@scripts/deps

$(BUILD)/build.ninja: | deps
	@cmake -S . -B $(BUILD) $(CMAKE_GEN) -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null

build: deps $(BUILD)/build.ninja
	@cmake --build $(BUILD) -j $(JOBS)

# Only the program is built for running it, and only when there is a display to show it on.
run: deps
	@scripts/run --check-display
	@$(MAKE) --no-print-directory $(BUILD)/build.ninja
	@cmake --build $(BUILD) -j $(JOBS) --target Setup
	@scripts/run $(BUILD)/bin/Setup

# Only the snapshot tool is built for the pictures.
snapshot: deps
	@$(MAKE) --no-print-directory $(BUILD)/build.ninja
	@cmake --build $(BUILD) -j $(JOBS) --target snapshot
	@scripts/snapshot $(BUILD)

bench: build
	@scripts/bench $(BUILD)

# The Debian package, $(BUILD)/hx-octser-setup_<version>_<arch>.deb.
package: deps
	@scripts/package $(BUILD)

$(TESTBUILD)/build.ninja: | deps
	@cmake -S . -B $(TESTBUILD) $(CMAKE_GEN) -DCMAKE_BUILD_TYPE=Debug -DSETUP_SANITIZE=ON >/dev/null

test: deps $(TESTBUILD)/build.ninja
	@cmake --build $(TESTBUILD) -j $(JOBS)
	@cd $(TESTBUILD) && ctest --output-on-failure -j $(JOBS)

# Random sessions against the model of the windows: MANAGERS="openbox icewm mutter kwin" ACTIONS=N SEEDS="..."
# PARALLEL=N (managers walked at a time).
soak: build
	@scripts/soak $(BUILD)

# FUZZ_SECONDS=N for each target's time (default 180).
fuzz: deps
	@scripts/fuzz

clean:
	rm -rf $(BUILD) $(TESTBUILD) build-fuzz
