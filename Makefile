# The two commands a new machine needs: `make run` and `make test`.
BUILD ?= build
JOBS ?= $(shell nproc)
CMAKE_FLAGS ?=
SAMPLE ?= examples/sample.are

.PHONY: all deps configure build run test package package-check bench fuzz format clean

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

# The Debian package, from the same build folder as `make test`; package-check validates it
# and installs it into a temporary root (packaging/check-package.sh).
PACKAGE_GLOB = valmyr-areabuilder_*.deb
package: deps build
	cd $(BUILD) && rm -f $(PACKAGE_GLOB) && cpack -G DEB

package-check: package
	./packaging/check-package.sh $(BUILD)/$(PACKAGE_GLOB)

bench: deps
	cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DAREABUILDER_GUI=OFF
	cmake --build build-bench --target area_bench -j $(JOBS)
	./build-bench/bin/area_bench

# Each fuzz target runs FUZZ_SECONDS on inputs of at most FUZZ_MAX_LEN bytes, starting from the
# seeds in fuzz/seeds, the kept inputs, the examples and, beside the checkout when present,
# ../shared/real-areas (longer files are cut to FUZZ_MAX_LEN by the fuzzer).
FUZZ_SECONDS ?= 120
FUZZ_MAX_LEN ?= 4096
FUZZ_TARGETS = area_fuzz area_writer_fuzz map_layout_fuzz convert_fuzz
FUZZ_SEEDS = fuzz/seeds tests/fixtures/fuzz examples $(wildcard ../shared/real-areas/*/)
fuzz: deps
	CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
		-DAREABUILDER_GUI=OFF -DAREABUILDER_FUZZ=ON
	cmake --build build-fuzz --target $(FUZZ_TARGETS) -j $(JOBS)
	for target in $(FUZZ_TARGETS); do \
		mkdir -p build-fuzz/corpus/$$target && \
		./build-fuzz/bin/$$target -max_total_time=$(FUZZ_SECONDS) -max_len=$(FUZZ_MAX_LEN) \
			-timeout=10 -print_final_stats=1 -artifact_prefix=build-fuzz/$$target- \
			build-fuzz/corpus/$$target $(FUZZ_SEEDS) || exit 1; \
	done

format:
	git ls-files '*.cpp' '*.h' | xargs clang-format -i

clean:
	rm -rf $(BUILD) build-bench build-fuzz
