# Two commands do all set-up on a fresh Debian machine:
#   make play   installs what is missing, builds the game (Release, into build/) and starts it
#   make test   the same set-up, then builds and runs the whole test suite: ctest, then the
#               browser build and its tests in headless Chromium (make test-desktop: ctest only)
# and one puts the game where a desktop finds it:
#   make install [PREFIX=/usr/local] [DESTDIR=]   the program, its assets, a desktop entry and
#                                                 icons (16 to 512 px) under PREFIX
# The browser build:
#   make web        builds build-web/ (index.html, .js, .wasm, .data) with Debian's emscripten;
#                   the wasm libraries are built once from Debian's source packages and cached
#                   in ~/.cache/fumewick-web
#   make serve-web  serves build-web/ on http://127.0.0.1:8080
#   make test-web   the browser tests alone; make figures-web prints the page's figures
BUILD ?= build
WEB_BUILD ?= build-web
JOBS ?= $(shell nproc)
ARGS ?=
PREFIX ?= /usr/local
DESTDIR ?=
# Debian's emscripten finds its JS modules there when node is not Debian's own.
EMENV = NODE_PATH=/usr/share/nodejs

# cmake --build runs make again below this one; it need not announce every folder it enters.
MAKEFLAGS += --no-print-directory

.PHONY: play test test-desktop build configure game deps bench install clean \
        web web-deps serve-web test-web figures-web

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

test: test-desktop test-web

test-desktop: build
	cd $(BUILD) && ctest --output-on-failure -j$(JOBS) --timeout 300

bench: build
	$(BUILD)/fumewick_bench

install: configure
	@cmake --build $(BUILD) --target fumewick icons -j$(JOBS)
	DESTDIR="$(DESTDIR)" cmake --install $(BUILD) --prefix "$(PREFIX)"

web-deps: deps
	@tools/install-web-deps.sh

# The emoji atlas is baked by a desktop tool (it draws with the emoji font), so the desktop
# build folder makes it first; the wasm build then packs it.
web: web-deps configure
	@cmake --build $(BUILD) -j$(JOBS) --target emoji_atlas
	@prefix=$$(JOBS=$(JOBS) tools/build-web-libs.sh | tail -1) && \
	  $(EMENV) emcmake cmake -S . -B $(WEB_BUILD) -DCMAKE_BUILD_TYPE=Release \
	    -DFW_WEB_PREFIX="$$prefix" -DFW_EMOJI_ATLAS_DIR="$(abspath $(BUILD))/emoji" >/dev/null
	@$(EMENV) cmake --build $(WEB_BUILD) -j$(JOBS)

serve-web:
	@test -f $(WEB_BUILD)/index.html || { echo "no $(WEB_BUILD)/index.html: run make web first"; exit 1; }
	python3 -m http.server 8080 --bind 127.0.0.1 --directory $(WEB_BUILD)

test-web: web
	@tools/web-test.sh $(WEB_BUILD)

figures-web: web
	@tools/web-test.sh $(WEB_BUILD) figures

clean:
	rm -rf $(BUILD) $(WEB_BUILD)
