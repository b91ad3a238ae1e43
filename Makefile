# Two commands do all set-up on a fresh Debian machine:
#   make play   installs what is missing, builds the game (Release, into build/) and starts it
#   make test   the same set-up, then builds and runs the whole test suite with ctest
# and one puts the game where a desktop finds it:
#   make install [PREFIX=/usr/local] [DESTDIR=]   the program, its assets, a desktop entry and
#                                                 icons (16 to 512 px) under PREFIX
BUILD ?= build
JOBS ?= $(shell nproc)
ARGS ?=
PREFIX ?= /usr/local
DESTDIR ?=

# cmake --build runs make again below this one; it need not announce every folder it enters.
MAKEFLAGS += --no-print-directory

.PHONY: play test build configure game deps bench install clean

deps:
	@tools/install-deps.sh

configure: deps
	@cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=Release >/dev/null

# Only the program: no tests, no benchmarks.
game: configure
	@cmake --build $(BUILD) --target fumewick -j$(JOBS)

build: configure
	@cmake --build $(BUILD) -j$(JOBS)

play: game
	@$(BUILD)/fumewick $(ARGS)

test: build
	cd $(BUILD) && ctest --output-on-failure -j$(JOBS) --timeout 300

bench: build
	$(BUILD)/fumewick_bench

install: configure
	@cmake --build $(BUILD) --target fumewick icons -j$(JOBS)
	DESTDIR="$(DESTDIR)" cmake --install $(BUILD) --prefix "$(PREFIX)"

clean:
	rm -rf $(BUILD)
