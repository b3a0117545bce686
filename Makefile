# Front door: `make run` starts the program, `make test` runs every test. Both install the
# Debian packages that are missing first (as root, on Debian 12).

# Every Debian package the project needs, in one place.
PACKAGES := qt6-base-dev qt6-charts-dev qt6-svg-dev libsqlite3-dev libcups2-dev fonts-liberation locales \
            poppler-utils libgtest-dev libbenchmark-dev cmake g++ make clang-format \
            clang libclang-rt-dev

BUILD ?= build
JOBS ?= $(shell nproc)

.PHONY: run test bench fuzz fuzz-build deps configure build format clean

deps:
	@missing=""; for p in $(PACKAGES); do \
	  dpkg-query -W -f='$${Status}' $$p 2>/dev/null | grep -q "install ok installed" || missing="$$missing $$p"; \
	done; \
	if [ -n "$$missing" ]; then \
	  echo "Installing:$$missing"; \
	  apt-get update -qq && DEBIAN_FRONTEND=noninteractive apt-get install -y -qq $$missing; \
	fi

configure: deps
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo

build: configure
	cmake --build $(BUILD) -j $(JOBS)

# The program runs from run/, outside every build folder: the databases the user saves into and
# the files Save To File proposes stay there through `make clean` and every rebuild.
run: build
	cmake --build $(BUILD) --target tarnel_run_folder
	cd run && ./tarnel

# The whole suite, then once more built with AddressSanitizer and UndefinedBehaviorSanitizer
# (any finding fails its test); the checks of the source files (label "source") run once. The
# targets no test runs are built too, so that they cannot break unnoticed: the benchmarks, the
# pictures for a person (tests/look) and the fuzz target.
test: build fuzz-build
	cmake --build $(BUILD) -j $(JOBS) --target tarnel_bench look_chemical look_diagram
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)
	cmake -S . -B $(BUILD)-asan -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTARNEL_SANITIZE=ON
	cmake --build $(BUILD)-asan -j $(JOBS)
	cd $(BUILD)-asan && ctest --output-on-failure -j $(JOBS) -LE source

bench: deps
	cmake -S . -B $(BUILD)-bench -DCMAKE_BUILD_TYPE=Release
	cmake --build $(BUILD)-bench -j $(JOBS) --target tarnel_bench
	$(BUILD)-bench/bin/tarnel_bench

# The RTF reader's fuzz target (libFuzzer: built with clang), and its run.
FUZZ_SECONDS ?= 60
fuzz-build: deps
	cmake -S fuzz -B $(BUILD)-fuzz -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo
	cmake --build $(BUILD)-fuzz -j $(JOBS)

fuzz: fuzz-build
	mkdir -p $(BUILD)-fuzz/corpus && cp fuzz/seeds/* HelpFile/*.rtf $(BUILD)-fuzz/corpus/
	$(BUILD)-fuzz/rtf_fuzz -max_total_time=$(FUZZ_SECONDS) -max_len=65536 $(BUILD)-fuzz/corpus

format:
	bash tools/format.sh

# The build folders only: run/ holds what the user stored and saved.
clean:
	rm -rf $(BUILD) $(BUILD)-asan $(BUILD)-bench $(BUILD)-fuzz
