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

.PHONY: all install native wasm web web-essais test bench demo host clean essai-arrets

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

# The build the browser tests and benchmarks drive (build/web-essais): the product's page, test pages and
# test-only hooks.
web-essais: web
	cd web && npx vite build --config vite.essais.config.ts --logLevel warn

test: native web-essais
	cd $(NATIVE) && ctest --output-on-failure -j $(JOBS)
	cd web && npx vitest run
	cd web && npx vitest run --config vitest.navigateur.config.ts

bench: native web-essais
	@for b in $(NATIVE)/bench/*; do echo "== $$b"; "$$b"; done
	cd web && npx vitest run --config vitest.banc.config.ts

# The long trial of abrupt worker and page ends (a hundred of each kind; `make test` runs ten).
essai-arrets: web-essais
	cd web && ARRETS=100 npx vitest run --config vitest.navigateur.config.ts navigateur/arrets.test.ts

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

# Fuzzing: libFuzzer targets over the readers of outside bytes, in a clang tree of their own. `make test`
# replays each target's seed corpus (fuzz/corpus/) from the native tree; `make fuzz DUREE=600` runs each
# for DUREE seconds, keeping what it finds under build/fuzz/fuzz/trouves/, and prints its coverage.
.PHONY: fuzz fuzz-cibles
FUZZ := build/fuzz
DUREE ?= 60
fuzz-cibles: install
	@[ -f $(FUZZ)/CMakeCache.txt ] || CC=clang-14 CXX=clang++-14 cmake -S . -B $(FUZZ) -DAMBRELUNE_FUZZ=ON \
	  -DCMAKE_BUILD_TYPE=Fuzz -DCMAKE_C_FLAGS="-O1" -DCMAKE_CXX_FLAGS="-O1 -gline-tables-only"
	cmake --build $(FUZZ) -j $(JOBS) --target cibles_de_fuzzing

fuzz: fuzz-cibles
	@for cible in fuzz/corpus/*/; do nom=$$(basename $$cible); mkdir -p $(FUZZ)/fuzz/trouves/$$nom; \
	  echo "== $$nom, $(DUREE) s"; \
	  $(FUZZ)/fuzz/fuzz_$$nom -max_total_time=$(DUREE) -rss_limit_mb=2048 -print_final_stats=1 \
	    $(FUZZ)/fuzz/trouves/$$nom $$cible 2>&1 | grep -E "DONE|ERROR|stat::number_of_executed_units" | tail -3; \
	done
