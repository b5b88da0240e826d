# Entry points: `make run` and `make test` (the README's two), `make check` (the everyday loop:
# the native build and its tests), `make release` (every package of the commit into dist/).
# Each installs what is missing first: `make run` what building and running need, the others the
# test and release tools as well.
BUILD_DIR ?= build
SANITIZE_DIR ?= build-sanitize
WINDOWS_DIR ?= build-windows
ARM64_DIR ?= build-arm64
JOBS ?= 2
export JOBS

# Packages take their times from the commit, so that the same commit gives the same bytes: from git
# in a clone, from the time `git archive` wrote into the tree otherwise (scripts/commit-time).
# Only the build tools get it (STAMPED; scripts/release reads it itself), never install-deps, the tests
# or the program: fontconfig reads SOURCE_DATE_EPOCH too, set or merely empty, and a font cache written
# under it fails fontconfig's own check. fc-cache (apt's trigger, install-deps) deletes it again as
# invalid, and the program under test, finding no valid cache, writes one.
ifeq ($(SOURCE_DATE_EPOCH),)
SOURCE_DATE_EPOCH := $(shell ./scripts/commit-time 2>/dev/null)
endif
unexport SOURCE_DATE_EPOCH
STAMPED = $(if $(SOURCE_DATE_EPOCH),env SOURCE_DATE_EPOCH=$(SOURCE_DATE_EPOCH))

# What install-deps installs, and whether the build has its tests; `make run` needs neither, and
# `make check` only the native tests' tools.
DEPS = test
TESTING = ON
run: DEPS = run
run: TESTING = OFF
check: DEPS = check

# The sanitizer run: any report ends the test with a failure. Long runs are shortened, as the
# sanitizers make every event many times slower.
SANITIZER_ENV = ASAN_OPTIONS=detect_leaks=1:abort_on_error=0:detect_stack_use_after_return=1 \
	UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
	LSAN_OPTIONS=suppressions=$(CURDIR)/tests/sanitizers.supp:print_suppressions=0 \
	LUMIVAR_SELECTIONS=5000 LUMIVAR_EVENTS=4000

.PHONY: deps build build-sanitize run check test test-sanitize windows windows-package arm64 package debian13 \
	release clean

deps:
	./scripts/install-deps $(DEPS)

build: deps
	$(STAMPED) cmake -S . -B $(BUILD_DIR) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=$(TESTING)
	$(STAMPED) cmake --build $(BUILD_DIR) -j$(JOBS)

# Without a display the program itself says so in one line and exits with 1.
run: build
	$(BUILD_DIR)/app/lumivar

# The everyday loop: the native build and its test suite, nothing else.
check: build
	cd $(BUILD_DIR) && ctest --output-on-failure -j$(JOBS)

# The Debian package of the native build: build/lumivar_<version>_<arch>.deb.
package: build
	cd $(BUILD_DIR) && $(STAMPED) cpack

build-sanitize: deps
	$(STAMPED) cmake -S . -B $(SANITIZE_DIR) -DCMAKE_BUILD_TYPE=Debug -DLUMIVAR_SANITIZE=ON
	$(STAMPED) cmake --build $(SANITIZE_DIR) -j$(JOBS)

# Lumivar for 64-bit Windows, cross-built against Qt built from Debian's source (cached outside the
# checkout); the native build supplies the build-time tools.
windows: build
	qt=$$($(STAMPED) ./scripts/build-qt-windows) && \
	$(STAMPED) cmake -S . -B $(WINDOWS_DIR) -DCMAKE_BUILD_TYPE=Release \
		-DCMAKE_TOOLCHAIN_FILE=$(CURDIR)/cmake/mingw-w64-x86_64.cmake -DCMAKE_PREFIX_PATH=$$qt \
		-DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/$$(gcc -print-multiarch)/cmake \
		-DLUMIVAR_HOST_BUILD=$(CURDIR)/$(BUILD_DIR)
	$(STAMPED) cmake --build $(WINDOWS_DIR) -j$(JOBS)

# The portable ZIP, the NSIS installer and the MSI, in build-windows/packages.
windows-package: windows
	cd $(WINDOWS_DIR) && $(STAMPED) cpack -B packages

# Lumivar for 64-bit ARM Linux, cross-built against Debian's arm64 Qt; its tests run under qemu-user.
arm64: build
	$(STAMPED) cmake -S . -B $(ARM64_DIR) -DCMAKE_BUILD_TYPE=RelWithDebInfo \
		-DCMAKE_TOOLCHAIN_FILE=$(CURDIR)/cmake/aarch64-linux-gnu.cmake \
		-DLUMIVAR_HOST_BUILD=$(CURDIR)/$(BUILD_DIR) -DBUILD_TESTING=ON
	$(STAMPED) cmake --build $(ARM64_DIR) -j$(JOBS)

# Every test: the plain build, again under the sanitizers, the Windows build under Wine, the arm64
# build under qemu-user, two releases of the commit built apart and compared, and Debian 13.
test: build build-sanitize windows-package arm64
	cd $(BUILD_DIR) && ctest --output-on-failure -j$(JOBS)
	cd $(SANITIZE_DIR) && $(SANITIZER_ENV) ctest --output-on-failure -j$(JOBS)
	cd $(WINDOWS_DIR) && ctest --output-on-failure -j$(JOBS)
	cd $(ARM64_DIR) && ctest --output-on-failure -j$(JOBS)
	./packaging/tests/reproducible_test.sh
	$(MAKE) debian13

# Debian 13 (Qt 6.8, GCC 14, Orca 48) in a root of its own, made from Debian's packages and cached
# outside the checkout (scripts/debian-root): `make check` of this tree there, then this machine's
# package installed there with apt and started.
debian13: package
	./scripts/debian-leg trixie
	./packaging/tests/other_release_test.sh trixie \
		$$(ls -t $(BUILD_DIR)/lumivar_*_$$(dpkg --print-architecture).deb | head -n 1)

test-sanitize: build-sanitize
	cd $(SANITIZE_DIR) && $(SANITIZER_ENV) ctest --output-on-failure -j$(JOBS)

# Every package of this commit, reproducibly, into dist/ with their SHA-256 sums.
release: DEPS = test
release: deps
	./scripts/release

clean:
	rm -rf $(BUILD_DIR) $(SANITIZE_DIR) $(WINDOWS_DIR) $(ARM64_DIR) build-release* dist
