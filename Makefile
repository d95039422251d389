# The two commands: `make run` and `make test`. Both install what is missing, configure and build.
BUILD ?= build
JOBS ?= $(shell nproc)
ARGS ?=

.PHONY: all deps configure build run test bench clean

all: build

deps:
	@bash tools/install-deps.sh

configure: deps
	@cmake -S . -B $(BUILD) -G Ninja >/dev/null

build: configure
	@cmake --build $(BUILD) -j $(JOBS)

run: build
	@tools/run-game.sh $(BUILD)/plimvora $(ARGS)

test: build
	@cd $(BUILD) && ctest --output-on-failure -j $(JOBS) --timeout 900

# Every benchmark, then one summary line per figure they report ("figure: " lines).
bench: build
	@mkdir -p $(BUILD)/bench-results; rm -f $(BUILD)/bench-results/*.txt
	@for b in $(BUILD)/bench_*; do [ -x "$$b" ] || continue; \
	  echo "== $$(basename $$b)"; "$$b" | tee $(BUILD)/bench-results/$$(basename $$b).txt; done
	@echo "== Summary"; cat $(BUILD)/bench-results/*.txt | grep -a 'figure: ' | sed 's/.*figure: //'

clean:
	@rm -rf $(BUILD)
