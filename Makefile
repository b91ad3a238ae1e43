# Two commands do all set-up on a fresh Debian machine:
#   make play   installs what is missing, builds the game (Release, into build/) and starts it
#   make test   the same set-up, then builds and runs the whole test suite: ctest, then the
#               browser build and its tests in headless Chromium (make test-desktop: ctest only)
# and one puts the game where a desktop finds it:
#   make install [PREFIX=/usr/local] [DESTDIR=]   the program, its assets, a desktop entry and
#                                                 icons (16 to 512 px) under PREFIX
# and the reliability runs CI adds (see the README's reliability section):
#   make test-sanitize   the suite (unit tests, every walkthrough) under ASan + UBSan
#   make fuzz            every fuzz target under libFuzzer for FUZZ_SECONDS each
#   make soak            random play of all 300 levels under the sanitizers
#   make test-powerloss  SIGKILLs while levels are won and a catalogue downloads
# The browser build:
#   make web        builds build-web/ (index.html, .js, .wasm, .data) with Debian's emscripten;
#                   the wasm libraries are built once from Debian's source packages and cached
#                   in ~/.cache/fumewick-web
#   make serve-web  serves build-web/ on http://127.0.0.1:8080
#   make test-web   the browser tests alone; make figures-web prints the page's figures
BUILD ?= build
SAN_BUILD ?= build-sanitize
WEB_BUILD ?= build-web
FUZZ_SECONDS ?= 60
SOAK_RUNS ?= 10
KILLS ?= 100
JOBS ?= $(shell nproc)
ARGS ?=
PREFIX ?= /usr/local
DESTDIR ?=
# Debian's emscripten finds its JS modules there when node is not Debian's own.
EMENV = NODE_PATH=/usr/share/nodejs

# cmake --build runs make again below this one; it need not announce every folder it enters.
MAKEFLAGS += --no-print-directory

.PHONY: play test test-desktop build configure game deps bench install clean sanitize-build \
        test-sanitize fuzz soak test-powerloss web web-deps serve-web test-web figures-web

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

# One clang build serves the sanitizer suite, the fuzz targets and the soak (with the emoji
# atlas, which the asset check there reads).
sanitize-build:
	@tools/install-deps.sh --sanitize
	@CXX=clang++ cmake -S . -B $(SAN_BUILD) -DCMAKE_BUILD_TYPE=Sanitize -DFW_SANITIZE=ON -DFW_FUZZ=ON >/dev/null
	@cmake --build $(SAN_BUILD) -j$(JOBS) --target fumewick fumewick_tests fumewick_fuzz_replay fumewick_fuzz emoji_atlas

test-sanitize: sanitize-build
	cd $(SAN_BUILD) && ASAN_OPTIONS=halt_on_error=1:detect_leaks=0:abort_on_error=1 \
	  UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
	  ctest --output-on-failure -j$(JOBS) --timeout 600 -E '^(walkthrough\.|install\.|mash\.all$$|idle\.levels$$)'

fuzz: sanitize-build
	tools/fuzz.sh $(SAN_BUILD) $(FUZZ_SECONDS)

soak: sanitize-build
	tools/soak.sh $(SAN_BUILD) $(SOAK_RUNS)

test-powerloss: build
	python3 tools/powerloss.py $(BUILD)/fumewick --kills $(KILLS)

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
	rm -rf $(BUILD) $(SAN_BUILD) $(WEB_BUILD)
