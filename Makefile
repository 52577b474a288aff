# The two commands of the README: `make run` plays, `make test` runs every test.
# Each target's steps run in one recipe, after `setup`, so `make -j` cannot start a build before
# the packages it needs are installed.
.PHONY: run test setup build build-asan bench screenshot clean web serve bench-web

run: setup
	cmake --preset default >/dev/null
	cmake --build --preset default --target gloamvat
	./build/default/gloamvat

test: setup
	cmake --preset default >/dev/null
	cmake --build --preset default
	ctest --preset default
	cmake --preset asan >/dev/null
	cmake --build --preset asan
	ctest --preset asan
	bash tools/web-deps build/web-deps
	cmake --preset web >/dev/null
	cmake --build --preset web
	node --test tests/web/
	$(MAKE) --no-print-directory fuzz FUZZ_SECONDS=20

setup:
	@bash tools/setup

build: setup
	cmake --preset default >/dev/null
	cmake --build --preset default

build-asan: setup
	cmake --preset asan >/dev/null
	cmake --build --preset asan

# One table of every measure next to its goal (bench/run.sh).
bench: setup build
	bash bench/run.sh build/default

screenshot: setup
	cmake --preset default >/dev/null
	cmake --build --preset default --target gloamvat
	xvfb-run -a -s "-screen 0 1280x1024x24" ./build/default/gloamvat --screenshot build/screenshot.png --after 1.5

clean:
	rm -rf build

# The save reader under libFuzzer with ASan and UBSan (clang), seeded from tests/saves/corpus;
# any input that crashes it or breaks the round-trip rule is left in build/fuzz/crashes/ and
# belongs in tests/saves/corpus as a fixture.
.PHONY: fuzz
FUZZ_SECONDS ?= 60
fuzz: setup
	cmake -S fuzz -B build/fuzz -G Ninja -DCMAKE_CXX_COMPILER=clang++ >/dev/null
	cmake --build build/fuzz
	mkdir -p build/fuzz/corpus build/fuzz/crashes
	./build/fuzz/gloamvat_fuzz_saves -max_total_time=$(FUZZ_SECONDS) -timeout=10 -rss_limit_mb=2048 \
		-print_final_stats=1 -artifact_prefix=build/fuzz/crashes/ build/fuzz/corpus tests/saves/corpus

# The page for phones' browsers, in build/web (SDL2 for it is built once into build/web-deps; the
# atlas tool that draws its pictures is the default preset's, built for this machine).
web: setup
	bash tools/web-deps build/web-deps
	cmake --preset default >/dev/null
	cmake --build --preset default --target gloamvat-atlas
	cmake --preset web >/dev/null
	cmake --build --preset web

# Serves the page to this machine and to phones on the same network (PORT=8080 by default),
# compressed (tools/web-serve.mjs).
PORT ?= 8080
serve: web
	@echo "The game: http://localhost:$(PORT)/ here, or http://THIS-MACHINE'S-ADDRESS:$(PORT)/ on a phone"
	node tools/web-serve.mjs build/web --port $(PORT) --host 0.0.0.0

# How soon the page shows its first frame, and how much it downloads before it, in headless
# Chromium on an emulated phone link, for an English and a Japanese browser; and what the idle
# main menu costs the game's script there.
bench-web: web
	node bench/web_first_frame.mjs
	node bench/web_idle_cpu.mjs
