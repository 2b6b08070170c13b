# The project's commands; see README.md.
.PHONY: all deps build run test test-dev test-asan bench format package clean

all: build

deps:
	@scripts/install-deps

build: deps
	cmake --preset dev
	cmake --build --preset dev

# Builds just the program and starts it in the directory make was called
# from, where its letters are written.
run: deps
	cmake --preset dev
	cmake --build --preset dev --target dedar
	"$(CURDIR)/build/dev/bin/dedar"

# The two suites one after the other, even under make -j: each build
# already uses every core.
test:
	@$(MAKE) --no-print-directory test-dev
	@$(MAKE) --no-print-directory test-asan

test-dev: deps
	cmake --preset dev
	cmake --build --preset dev
	ctest --preset dev

test-asan: deps
	cmake --preset asan
	cmake --build --preset asan
	ctest --preset asan

bench: deps
	cmake --preset release
	cmake --build --preset release
	scripts/run-benchmarks build/release

format:
	git ls-files '*.cpp' '*.h' | xargs clang-format -i

# A Debian package of the installed program (the `package` preset),
# checked in a scratch root, under Wayland and by lintian:
# build/package/dedar_<version>_<arch>.deb.
package: deps
	scripts/build-package
	scripts/check-package build/package/dedar_*.deb

clean:
	rm -rf build
