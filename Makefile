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
	node --test tests/web/page.test.mjs

setup:
	@bash tools/setup

build: setup
	cmake --preset default >/dev/null
	cmake --build --preset default

build-asan: setup
	cmake --preset asan >/dev/null
	cmake --build --preset asan

bench: setup
	cmake --preset default >/dev/null
	cmake --build --preset default --target gloamvat_bench
	./build/default/bench/gloamvat_bench

screenshot: setup
	cmake --preset default >/dev/null
	cmake --build --preset default --target gloamvat
	xvfb-run -a -s "-screen 0 1280x1024x24" ./build/default/gloamvat --screenshot build/screenshot.png --after 1.5

clean:
	rm -rf build

# The page for phones' browsers, in build/web (SDL2 for it is built once into build/web-deps).
web: setup
	bash tools/web-deps build/web-deps
	cmake --preset web >/dev/null
	cmake --build --preset web

# Serves the page to this machine and to phones on the same network (PORT=8080 by default).
PORT ?= 8080
serve: web
	@echo "The game: http://localhost:$(PORT)/ here, or http://THIS-MACHINE'S-ADDRESS:$(PORT)/ on a phone"
	python3 -m http.server $(PORT) --directory build/web --bind 0.0.0.0

# How soon the page shows its first frame in headless Chromium.
bench-web: web
	node bench/web_first_frame.mjs
