# Two entry points: `make run` and `make test`. Both install what is missing,
# configure and build; the build lives in build/. `make sanitize` runs every
# test again in a build of its own (build-san/) with the address and
# undefined-behaviour sanitizers. `make bench` runs the redraw benchmark from an
# optimised build of its own (build-bench/). `make sound-check` plays the game
# in a real window on a private sound server and judges what it records.
BUILD ?= build
SAN_BUILD ?= build-san
BENCH_BUILD ?= build-bench
JOBS ?= $(shell nproc)

.PHONY: all deps configure build run test sanitize bench sound-check clean

all: build

deps:
	@bash scripts/setup-deps.sh

configure: deps
	@if [ ! -f $(BUILD)/build.ninja ]; then cmake -S . -B $(BUILD) -G Ninja; fi

build: configure
	@cmake --build $(BUILD) -j $(JOBS)

run: build
	@mkdir -p $(BUILD)/save
	@$(BUILD)/cryptwright

test: build
	@cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

sanitize: deps
	@if [ ! -f $(SAN_BUILD)/build.ninja ]; then \
	  cmake -S . -B $(SAN_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="-O1 -g1" -DCW_SANITIZE=ON; fi
	@cmake --build $(SAN_BUILD) -j $(JOBS)
	@cd $(SAN_BUILD) && QT_QPA_PLATFORM=offscreen \
	  ASAN_OPTIONS=detect_leaks=1:abort_on_error=0 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
	  ctest --output-on-failure -j $(JOBS)

bench: deps
	@if [ ! -f $(BENCH_BUILD)/build.ninja ]; then \
	  cmake -S . -B $(BENCH_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Release -DCW_BENCH=ON; fi
	@cmake --build $(BENCH_BUILD) -j $(JOBS) --target cryptwright_bench
	@$(BENCH_BUILD)/bench/cryptwright_bench

sound-check:
	@JOBS=$(JOBS) bash scripts/check-sound.sh

clean:
	@rm -rf $(BUILD) $(SAN_BUILD) $(BENCH_BUILD)
