# Two set-up commands: `make run` builds and starts TALLY (TLY_INIT first,
# while the data directory holds no CONTROL), `make test`
# builds the sanitized tree and runs every test. Both install what they need.
DATA ?= data
BUILD ?= build
TEST_BUILD ?= build-test
PREFIX ?= /usr/local
PACKAGES := cmake ninja-build g++ make libncurses-dev libgtest-dev libgmock-dev \
            libbenchmark-dev tmux ledger libhpdf-dev poppler-utils pkg-config libofx-dev
SUDO := $(shell [ "$$(id -u)" = 0 ] || echo sudo)

.PHONY: deps build run test bench install clean

deps:
	@missing=""; for p in $(PACKAGES); do \
	  dpkg-query -W -f='$${Status}' $$p 2>/dev/null | grep -q 'install ok installed' || \
	    missing="$$missing $$p"; done; \
	if [ -n "$$missing" ]; then \
	  echo "installing:$$missing"; \
	  $(SUDO) apt-get update -q && \
	  $(SUDO) env DEBIAN_FRONTEND=noninteractive apt-get install -y -q $$missing </dev/null; \
	fi

build: deps
	cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTALLYWISE_TESTS=OFF
	cmake --build $(BUILD)

run: build
	@mkdir -p "$(DATA)"
	@cd "$(DATA)" && \
	if [ -e CONTROL ] || ls | grep -qix control; then \
	  exec "$(abspath $(BUILD))/bin/tally"; \
	elif [ -x "$(abspath $(BUILD))/bin/tly_init" ]; then \
	  exec "$(abspath $(BUILD))/bin/tly_init"; \
	else \
	  echo "No CONTROL in $(DATA)/ yet and no $(BUILD)/bin/tly_init to create it: run make build, then make run again."; exit 1; \
	fi

test: deps
	cmake -S . -B $(TEST_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DTALLYWISE_SANITIZE=ON
	cmake --build $(TEST_BUILD)
	cd $(TEST_BUILD) && ctest --output-on-failure -j $$(nproc) </dev/null

bench: deps
	cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DTALLYWISE_TESTS=OFF
	cmake --build build-bench
	@for b in build-bench/bin/bench_*; do [ -x "$$b" ] && "$$b"; done

install: build
	cmake --install $(BUILD) --prefix "$(PREFIX)"

clean:
	rm -rf $(BUILD) $(TEST_BUILD) build-bench
