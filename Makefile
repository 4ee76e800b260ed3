# Ambrelune's entry point. On a fresh Debian machine (as root) `make demo` and `make test` each install
# what is missing, build and run. Build outputs live under build/ and web/dist/.
SHELL := /bin/bash
.DEFAULT_GOAL := all
JOBS ?= $(shell nproc)
NATIVE := build/native
WASM := build/wasm

# Emscripten from Debian: its node modules, and a writable cache seeded from the packaged one (the
# libraries it lacks are built there once).
export NODE_PATH := /usr/share/nodejs
export EM_CACHE := $(CURDIR)/build/em-cache
export EM_FROZEN_CACHE :=

.PHONY: all install native wasm web test bench demo host clean

all: native web

install:
	@tools/installer.sh

# The native tree holds the desktop host, which embeds the built page: the web is built first.
native: install web
	@[ -f $(NATIVE)/CMakeCache.txt ] || cmake -S . -B $(NATIVE) -DCMAKE_BUILD_TYPE=RelWithDebInfo
	cmake --build $(NATIVE) -j $(JOBS)

$(EM_CACHE)/.amorce:
	rm -rf $(EM_CACHE) && mkdir -p build
	cp -a /usr/share/emscripten/cache $(EM_CACHE) && rm -f $(EM_CACHE)/cache.lock
	touch $@

wasm: install $(EM_CACHE)/.amorce
	@[ -f $(WASM)/CMakeCache.txt ] || emcmake cmake -S . -B $(WASM) -DCMAKE_BUILD_TYPE=Release
	cmake --build $(WASM) -j $(JOBS)

web: wasm
	cd web && npm run build

test: native web
	cd $(NATIVE) && ctest --output-on-failure -j $(JOBS)
	cd web && npx vitest run
	cd web && npx vitest run --config vitest.navigateur.config.ts

bench: native
	@for b in $(NATIVE)/bench/*; do echo "== $$b"; "$$b"; done

# The demonstration company is created once in build/demo; later runs only recall how to sign in.
DEMO := build/demo
demo: native web
	build/bin/ambrelune-serveur demo --donnees $(DEMO)
	build/bin/ambrelune-serveur --donnees $(DEMO) --ecoute 127.0.0.1:8080 --web web/dist

# The desktop host on this machine's display, serving the page it embeds.
host: native
	build/bin/ambrelune-poste

clean:
	rm -rf build web/dist
