# The two commands: `make run` and `make test`. Both install what is missing, configure and build.
BUILD ?= build
JOBS ?= $(shell nproc)
ARGS ?=

.PHONY: all deps configure build game run test bench clean

all: build

deps:
	@bash tools/install-deps.sh

configure: deps
	@cmake -S . -B $(BUILD) -G Ninja >/dev/null

build: configure
	@cmake --build $(BUILD) -j $(JOBS)

# The game and its assets only; the tests and benchmarks are built by `make test` and `make bench`.
game: configure
	@cmake --build $(BUILD) -j $(JOBS) --target plimvora assets

run: game
	@tools/run-game.sh $(BUILD)/plimvora $(ARGS)

# The game-level tests run a second time against a sanitized binary (built in its own tree, reusing
# the assets above). LSAN=0 turns leak checks off where LeakSanitizer cannot run.
SAN_BUILD ?= build-asan
LSAN ?= 1
GAME_LEVEL_TESTS = KillAndResume\.|DamagedStore\.|HeadlessModeTest\.|HeadlessPlay\.
test: build
	@cd $(BUILD) && ctest --output-on-failure -j $(JOBS) --timeout 900
	@cmake -S . -B $(SAN_BUILD) -G Ninja -DPLIMVORA_SANITIZE=ON -DPLIMVORA_ASSET_DIR=$(abspath $(BUILD))/assets >/dev/null
	@cmake --build $(SAN_BUILD) -j $(JOBS) --target plimvora
	@cd $(BUILD) && PLIMVORA_GAME_BIN=$(abspath $(SAN_BUILD))/plimvora \
	  ASAN_OPTIONS=detect_leaks=$(LSAN) UBSAN_OPTIONS=print_stacktrace=1 \
	  ctest --output-on-failure -j $(JOBS) --timeout 900 -R '$(GAME_LEVEL_TESTS)'

# Every benchmark, then one summary line per figure they report ("figure: " lines).
bench: build
	@mkdir -p $(BUILD)/bench-results; rm -f $(BUILD)/bench-results/*.txt
	@for b in $(BUILD)/bench_*; do [ -x "$$b" ] || continue; \
	  echo "== $$(basename $$b)"; "$$b" | tee $(BUILD)/bench-results/$$(basename $$b).txt; done
	@echo "== Summary"; cat $(BUILD)/bench-results/*.txt | grep -a 'figure: ' | sed 's/.*figure: //'

clean:
	@rm -rf $(BUILD)
