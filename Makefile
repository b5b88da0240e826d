# Two entry points: `make run` and `make test`. Both install what is missing first.
BUILD_DIR ?= build
SANITIZE_DIR ?= build-sanitize
JOBS ?= 2

# The sanitizer run: any report ends the test with a failure. Long runs are shortened, as the
# sanitizers make every event many times slower.
SANITIZER_ENV = ASAN_OPTIONS=detect_leaks=1:abort_on_error=0:detect_stack_use_after_return=1 \
	UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
	LSAN_OPTIONS=suppressions=$(CURDIR)/tests/sanitizers.supp:print_suppressions=0 \
	LUMIVAR_SELECTIONS=5000 LUMIVAR_EVENTS=4000

.PHONY: deps build build-sanitize run test test-sanitize package clean

deps:
	./scripts/install-deps

build: deps
	cmake -S . -B $(BUILD_DIR) -DCMAKE_BUILD_TYPE=RelWithDebInfo
	cmake --build $(BUILD_DIR) -j$(JOBS)

run: build
	./scripts/run $(BUILD_DIR)/app/lumivar

build-sanitize: deps
	cmake -S . -B $(SANITIZE_DIR) -DCMAKE_BUILD_TYPE=Debug -DLUMIVAR_SANITIZE=ON
	cmake --build $(SANITIZE_DIR) -j$(JOBS)

# Every test, in the plain build and again under the sanitizers.
test: build build-sanitize
	cd $(BUILD_DIR) && ctest --output-on-failure -j$(JOBS)
	cd $(SANITIZE_DIR) && $(SANITIZER_ENV) ctest --output-on-failure -j$(JOBS)

test-sanitize: build-sanitize
	cd $(SANITIZE_DIR) && $(SANITIZER_ENV) ctest --output-on-failure -j$(JOBS)

clean:
	rm -rf $(BUILD_DIR) $(SANITIZE_DIR)
