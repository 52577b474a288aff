# The two commands of the README: `make run` plays, `make test` runs every test.
# Each target's steps run in one recipe, after `setup`, so `make -j` cannot start a build before
# the packages it needs are installed.
.PHONY: run test setup build build-asan bench screenshot clean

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
