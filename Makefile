# The game's two everyday commands are `make play` and `make test`.
JOBS ?= $(shell n=$$(nproc); [ $$n -gt 8 ] && n=8; echo $$n)
CMAKE_ARGS ?=

.PHONY: all release play test asan deps format format-check tidy bench soak clean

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

clean:
	rm -rf build
