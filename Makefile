# Two commands do all set-up on a fresh Debian machine:
#   make play   installs what is missing, builds Release into build/ and starts the game
#   make test   the same set-up, then builds and runs the whole test suite with ctest
BUILD ?= build
JOBS ?= $(shell nproc)
ARGS ?=

.PHONY: play test build deps bench clean

deps:
	@tools/install-deps.sh

build: deps
	@cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=Release >/dev/null
	@cmake --build $(BUILD) -j$(JOBS)

play: build
	$(BUILD)/fumewick $(ARGS)

test: build
	cd $(BUILD) && ctest --output-on-failure -j$(JOBS) --timeout 300

bench: build
	$(BUILD)/fumewick_bench

clean:
	rm -rf $(BUILD)
