# The two commands a new machine needs: `make run` and `make test`.
BUILD ?= build
JOBS ?= $(shell nproc)
CMAKE_FLAGS ?=
SAMPLE ?= examples/sample.are

.PHONY: all deps configure build run test bench fuzz format clean

all: build

deps:
	./scripts/install-deps.sh

$(BUILD)/build.ninja:
	cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo $(CMAKE_FLAGS)

configure: $(BUILD)/build.ninja

build: configure
	cmake --build $(BUILD) -j $(JOBS)

run: deps build
	@if [ -x $(BUILD)/bin/areabuilder ]; then \
		$(BUILD)/bin/areabuilder $(SAMPLE); \
	else \
		$(BUILD)/bin/areatool stats $(SAMPLE); \
	fi

test: deps build
	cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

bench: deps
	cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DAREABUILDER_GUI=OFF
	cmake --build build-bench --target area_bench -j $(JOBS)
	./build-bench/bin/area_bench

FUZZ_SECONDS ?= 120
fuzz: deps
	CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
		-DAREABUILDER_GUI=OFF -DAREABUILDER_FUZZ=ON
	cmake --build build-fuzz --target area_fuzz -j $(JOBS)
	mkdir -p build-fuzz/corpus
	./build-fuzz/bin/area_fuzz -max_total_time=$(FUZZ_SECONDS) -max_len=200000 -timeout=20 \
		build-fuzz/corpus $(wildcard examples tests/fixtures ../shared/real-areas/*/)

format:
	git ls-files '*.cpp' '*.h' | xargs clang-format -i

clean:
	rm -rf $(BUILD) build-bench build-fuzz
