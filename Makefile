# The game's two everyday commands are `make play` and `make test`.
JOBS ?= $(shell n=$$(nproc); [ $$n -gt 8 ] && n=8; echo $$n)
CMAKE_ARGS ?=

.PHONY: all release play test asan deps format format-check tidy bench soak fuzz clean

all: release

deps:
	@tools/install-deps.sh

release: deps
	@cmake --preset release $(CMAKE_ARGS) >/dev/null
	@cmake --build --preset release -j $(JOBS)

play: release
	./build/release/lumiradel

asan: deps
	@cmake --preset asan $(CMAKE_ARGS) >/dev/null
	@cmake --build --preset asan -j $(JOBS)

test: asan format-check
	@cd build/asan && xvfb-run -a -s "-screen 0 1280x1024x24" ctest --output-on-failure -j $(JOBS) --timeout 600

format:
	@find $(wildcard src tests tools benchmarks) -name '*.[ch]pp' -print0 | xargs -0 -r clang-format-16 -i

format-check: deps
	@find $(wildcard src tests tools benchmarks) -name '*.[ch]pp' -print0 | xargs -0 -r clang-format-16 --dry-run -Werror

# clang-tidy over the game's sources, with the checks in .clang-tidy; any finding fails.
tidy: deps
	@cmake --preset asan $(CMAKE_ARGS) >/dev/null
	@run-clang-tidy-16 -p build/asan -quiet -j $(JOBS) '$(CURDIR)/src/.*\.cpp$$' >build/tidy.log 2>&1 \
		|| { grep -E 'warning:|error:' build/tidy.log | sort -u; exit 1; }

bench: release
	@cmake --build --preset release -j $(JOBS) --target benchmarks
	./build/release/benchmarks/lumiradel_bench
	SDL_RENDER_DRIVER=opengl LIBGL_ALWAYS_SOFTWARE=1 SDL_AUDIODRIVER=dummy \
	  xvfb-run -a -s "-screen 0 1280x1024x24" python3 benchmarks/window_bench.py build/release/benchmarks

# The long runs that are not part of `make test`. First one player through the whole campaign on
# the release build; then, on the sanitizer build and at most three processes at a time, a million
# careless actions spread over seeds and stages of progress, 200 kills of a running game, 200
# levels in one run, and each data reader under the fuzzer (`make fuzz` alone runs only these).
SOAK_SEEDS ?= 40
SOAK_ACTIONS ?= 25000
SOAK_KILLS ?= 200
SOAK_LEVELS ?= 200
FUZZ_SECONDS ?= 600
FUZZERS = level_reader configuration_reader store_reader

soak: release asan
	./build/release/campaign --seed 1
	@seq 1 $(SOAK_SEEDS) | xargs -P 3 -I{} sh -c \
	  'set -- fresh mid late; shift $$(( {} % 3 )); ./build/asan/soak monkey --seed {} --stage $$1 --actions $(SOAK_ACTIONS)'
	./build/asan/soak kill --kills $(SOAK_KILLS) --seed 1
	ASAN_OPTIONS=quarantine_size_mb=0 ./build/asan/soak levels --levels $(SOAK_LEVELS) --every 10 --check
	@$(MAKE) --no-print-directory fuzz

fuzz: asan
	@cmake --build --preset asan -j $(JOBS) --target fuzzers
	@tools/fuzz/corpus.sh build/asan
	@for name in $(FUZZERS); do \
	  mkdir -p build/asan/fuzz/found/$$name; \
	  ./build/asan/fuzz/fuzz_$$name -max_total_time=$(FUZZ_SECONDS) -timeout=10 -rss_limit_mb=2048 \
	    -artifact_prefix=build/asan/fuzz/found/$$name/ build/asan/fuzz/corpus/$$name \
	    > build/asan/fuzz/$$name.log 2>&1 & pids="$$pids $$!"; \
	done; failed=0; for pid in $$pids; do wait $$pid || failed=1; done; \
	for name in $(FUZZERS); do tail -n 3 build/asan/fuzz/$$name.log; done; exit $$failed

clean:
	rm -rf build
