# The commands a player or developer runs. Each one installs what is missing first.
JOBS ?= $(shell nproc)
BUILD_TYPE_FLAGS := $(if $(CI),-DLB_WERROR=ON,)
ARGS ?=
PREFIX ?= /usr/local

.PHONY: deps build play test bench test-asan fuzz art balance sound-mix install package web web-test clean

deps:
	@bash scripts/install-deps.sh

build: deps
	@cmake --preset release $(BUILD_TYPE_FLAGS) >/dev/null
	@cmake --build --preset release -j $(JOBS)

# Without a display the game says so in one line (exit 1); make adds nothing of its own then.
play: build
	@./build/release/last-barricade $(ARGS); status=$$?; [ $$status -eq 0 ] || [ $$status -eq 1 ] || exit $$status

test: build
	@ctest --preset release -j $(JOBS)

bench: build
	@cmake --build --preset release -j $(JOBS) --target lb_bench lb_load_bench
	@./build/release/bench/lb_bench
	@./build/release/bench/load/lb_load_bench

test-asan: deps
	@cmake --preset asan $(BUILD_TYPE_FLAGS) >/dev/null
	@cmake --build --preset asan -j $(JOBS)
	@ctest --preset asan -j $(JOBS)

fuzz:
	@bash scripts/install-deps.sh --fuzz
	@cmake --preset fuzz >/dev/null
	@cmake --build --preset fuzz -j $(JOBS)
	@mkdir -p build/fuzz/corpus
	@./build/fuzz/tests/fuzz/save_fuzz -max_total_time=60 build/fuzz/corpus tests/fuzz/corpus

# The campaign played by the reference player on every seed (one process each), then the report:
# the goals on the terminal, the measured tables in docs/balance.md, the plot in docs/balance.png.
BALANCE_SEEDS ?= 1 2 3 4 5 6 7 8
BALANCE_DIR := build/release/balance
balance: build
	@cmake --build --preset release -j $(JOBS) --target balance_report
	@rm -rf $(BALANCE_DIR) && mkdir -p $(BALANCE_DIR)
	@printf '%s\n' $(BALANCE_SEEDS) | xargs -P $(JOBS) -I{} sh -c \
		'./build/release/last-barricade balance --quiet --seed {} --out $(BALANCE_DIR)/seed_{}.json; [ $$? -le 2 ]'
	@./build/release/tools/balance_report/balance_report --content build/release/assets/data \
		--doc docs/balance.md --plot docs/balance.png --font build/release/assets/fonts/body.ttf $(BALANCE_DIR)/seed_*.json

# The sound mix of a heavy battle, measured through SDL's disk audio driver (about two minutes).
sound-mix: build
	@bash scripts/sound-mix.sh

# The game, its assets, menu entry, icons, metainfo and manual page under PREFIX.
install: build
	@cmake --install build/release --prefix $(PREFIX)

# build/release/last-barricade_<version>_<arch>.deb, then installed into a scratch root and checked.
package: build
	@bash scripts/install-deps.sh --package
	@cd build/release && cpack --config CPackConfig.cmake >/dev/null
	@bash tests/package/check-deb.sh build/release

art: build
	@cmake --build --preset release --target contact_sheet

# The browser build in build/web/ (emscripten and the libraries built from Debian's sources).
web: build
	@bash scripts/install-deps.sh --web
	@bash scripts/web-build.sh $(JOBS)

# The browser build played in headless chromium on a phone-sized touch screen.
web-test: web
	@bash scripts/web-test.sh

clean:
	rm -rf build
